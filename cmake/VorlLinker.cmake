# Links with LLVM's linker where the machine has it: the big programs link in about a tenth of
# the time GNU ld takes, and they are the last steps of a build. VORL_LINKER picks another
# (gold, bfd) or none ("default"); a linker the compiler cannot use leaves the default in place.
set(VORL_LINKER "lld" CACHE STRING "Linker for every program: lld, gold, bfd or default")
if(VORL_LINKER AND NOT VORL_LINKER STREQUAL "default")
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=${VORL_LINKER}" VORL_HAS_LINKER_${VORL_LINKER})
  if(VORL_HAS_LINKER_${VORL_LINKER})
    add_link_options("-fuse-ld=${VORL_LINKER}")
  else()
    message(STATUS "Linker ${VORL_LINKER} not usable here; linking with the compiler's default")
  endif()
endif()
