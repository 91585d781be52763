# AddressSanitizer and UndefinedBehaviorSanitizer for everything the build
# compiles and links (scripts/sanitize.sh). Qt itself is not instrumented.
# -O1 keeps the stacks readable and builds in half the time of -O2.
if(VARDEX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -O1)
  add_link_options(-fsanitize=address,undefined)
endif()
