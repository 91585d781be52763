# Where an install puts things. The programs look for their language files
# and keep Vardex.ini beside themselves, and the window program loads the
# site plan window's module from there, so they, the module and the
# language files always share one folder:
# - on Windows that folder is the install prefix itself, a portable folder,
#   with the manual page of vardex-calc as HTML, the JSON Schema of the plan
#   files and the README;
# - elsewhere it is libexec/vardex, with links in bin/ for the command
#   line, and the desktop entry, the AppStream file, the icons, the man
#   pages and the completions where desktops, software centres, man and
#   the shells look for them.
#   The links are relative, so the installed tree can be moved as a whole.
# The build without the window installs the command line alone.
include(GNUInstallDirs)

if(WIN32)
  set(VARDEX_PROGRAM_DIR .)
else()
  set(VARDEX_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/vardex)
endif()

set(vardex_programs vardex-calc)
if(VARDEX_BUILD_UI)
  set(vardex_programs vardex vardex-calc)
  install(TARGETS vardex-plan LIBRARY DESTINATION ${VARDEX_PROGRAM_DIR})
endif()
install(TARGETS ${vardex_programs} RUNTIME DESTINATION ${VARDEX_PROGRAM_DIR})
foreach(language ${VARDEX_LANGUAGE_CODES})
  install(FILES ${PROJECT_SOURCE_DIR}/res/Vardex_${language}.ini DESTINATION ${VARDEX_PROGRAM_DIR})
endforeach()

if(WIN32)
  # Windows has no man: the page as HTML, made by the build machine's
  # mandoc, where it has one.
  find_program(VARDEX_MANDOC mandoc)
  if(VARDEX_MANDOC)
    set(html ${CMAKE_BINARY_DIR}/vardex-calc.html)
    add_custom_command(OUTPUT ${html}
                       COMMAND ${VARDEX_MANDOC} -Thtml
                               ${PROJECT_SOURCE_DIR}/packaging/man/vardex-calc.1 > ${html}
                       DEPENDS ${PROJECT_SOURCE_DIR}/packaging/man/vardex-calc.1)
    add_custom_target(vardex_manual_html ALL DEPENDS ${html})
    install(FILES ${html} DESTINATION .)
  else()
    message(STATUS "mandoc not found: the install holds no manual page of vardex-calc")
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/vardex-plan.schema.json
          DESTINATION .)
  return()
endif()

# Tells the programs that they run as installed, so that they never write
# into their folder, which belongs to the system or a package.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/Vardex.installed DESTINATION ${VARDEX_PROGRAM_DIR})
foreach(program ${vardex_programs})
  install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(RELATIVE_PATH target \"/${CMAKE_INSTALL_BINDIR}\" \"/${VARDEX_PROGRAM_DIR}/${program}\")
    message(STATUS \"Linking: \${bin}/${program} -> \${target}\")
    file(CREATE_LINK \"\${target}\" \"\${bin}/${program}\" SYMBOLIC)")
endforeach()
# Manual pages and the changelog compressed as Debian's rules ask, by
# gzip -9n: without a name or a time in them, so that every build makes
# the same bytes.
find_program(VARDEX_GZIP gzip REQUIRED)
set(compressed)
function(vardex_compressed source name)
  set(copy ${CMAKE_BINARY_DIR}/compressed/${name})
  add_custom_command(OUTPUT ${copy}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                     COMMAND ${VARDEX_GZIP} -9nf ${copy}
                     DEPENDS ${source} VERBATIM)
  set(compressed ${compressed} ${copy}.gz PARENT_SCOPE)
endfunction()
set(pages vardex-calc)
if(VARDEX_BUILD_UI)
  set(pages vardex vardex-calc)
endif()
foreach(page ${pages})
  vardex_compressed(${PROJECT_SOURCE_DIR}/packaging/man/${page}.1 ${page}.1)
  install(FILES ${CMAKE_BINARY_DIR}/compressed/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
# The package's documents, where Debian keeps them: the copyright in its
# machine-readable form, the changelog of the releases, the README and the
# JSON Schema of the plan files, which the man pages name.
set(doc ${CMAKE_INSTALL_DATADIR}/doc/vardex)
vardex_compressed(${PROJECT_SOURCE_DIR}/packaging/changelog changelog)
install(FILES ${CMAKE_BINARY_DIR}/compressed/changelog.gz
              ${PROJECT_SOURCE_DIR}/packaging/copyright
              ${PROJECT_SOURCE_DIR}/README.md
              ${PROJECT_SOURCE_DIR}/docs/vardex-plan.schema.json
        DESTINATION ${doc})
add_custom_target(vardex_compressed ALL DEPENDS ${compressed})
# Where each shell's own package looks for the completions of others.
set(completion ${PROJECT_SOURCE_DIR}/packaging/completion)
install(FILES ${completion}/vardex-calc.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME vardex-calc)
install(FILES ${completion}/_vardex-calc
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
install(FILES ${completion}/vardex-calc.fish
        DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
# The window's own: its entry, what software centres show, its icon and
# the type of the files it opens.
if(NOT VARDEX_BUILD_UI)
  return()
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VARDEX_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VARDEX_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The icon under the program's id, as the desktop entry and the AppStream
# file name it, so that docks find it for the window too.
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/res/icon_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${VARDEX_APP_ID}.png)
endforeach()
# For any other size, and for screens that scale.
install(FILES ${PROJECT_SOURCE_DIR}/res/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VARDEX_APP_ID}.svg)
# The site plan files' type, which the desktop entry opens.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VARDEX_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${VARDEX_APP_ID}.xml)
