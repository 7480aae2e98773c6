# AddressSanitizer (leak detection included) and UndefinedBehaviorSanitizer
# over everything built, for the `asan` preset. UBSan reports stay
# recoverable in the code so that the suppression file can set aside what is
# not ours; the test programs make every other report fatal at run time
# (tests/support/OptionsSanitizers.cpp).
option(ORBALIS_SANITIZERS "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ORBALIS_SANITIZERS)
  set(ORBALIS_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer)
  add_compile_options(${ORBALIS_SANITIZER_FLAGS})
  add_link_options(${ORBALIS_SANITIZER_FLAGS})
endif()
