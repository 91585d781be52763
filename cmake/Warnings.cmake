# Warnings as an interface target, linked PRIVATE by each of our own targets,
# so that they never leak into code that merely uses our libraries.
add_library(vardex_warnings INTERFACE)
target_compile_options(vardex_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough>
  $<$<CXX_COMPILER_ID:MSVC>:/W4 /permissive->)
# GCC 12 takes "text" + std::string for an overlapping copy at -O3 (its bug
# 105651, mended in GCC 13): in a Release build every such line warned.
target_compile_options(vardex_warnings INTERFACE
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)

# CI builds with warnings as errors, so that a warning fails it in every
# build type it uses.
if(VARDEX_WERROR)
  target_compile_options(vardex_warnings INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang>:-Werror> $<$<CXX_COMPILER_ID:MSVC>:/WX>)
endif()
