# Hardening for every build, not only the Debian package's: a strong stack protector (and
# stack clash and control-flow protection where the compiler has them), checked buffer sizes
# in the C library's string and memory functions (_FORTIFY_SOURCE), position-independent
# programs, and relocations resolved at start and then made read-only (full RELRO, BIND_NOW).
# Flags given through CPPFLAGS, CXXFLAGS and LDFLAGS come on top (dpkg-buildflags gives the
# same set); a _FORTIFY_SOURCE level given there is kept.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# A feature the builder's flags turn on or off already (dpkg-buildflags gives most of them) is
# left to them, so that no flag comes twice on a command line.
if(NOT " ${CMAKE_CXX_FLAGS} " MATCHES " -f(no-)?stack-protector")
  add_compile_options(-fstack-protector-strong)
endif()
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "KELVARO_HAS${flag}" has_flag)
  string(REPLACE "-f" "-f(no-)?" given_pattern "${flag}")
  if(NOT " ${CMAKE_CXX_FLAGS} " MATCHES " ${given_pattern}")
    check_cxx_compiler_flag(${flag} ${has_flag})
    if(${has_flag})
      add_compile_options(${flag})
    endif()
  endif()
endforeach()
foreach(setting relro now)
  if(NOT " ${CMAKE_EXE_LINKER_FLAGS} " MATCHES "-z,(no)?${setting}[ ,]")
    add_link_options(LINKER:-z,${setting})
  endif()
endforeach()

# The checks need the optimiser (glibc warns without it), and AddressSanitizer does the same
# checks better on its own. A level (or -U_FORTIFY_SOURCE) given in CPPFLAGS or CXXFLAGS stands.
if(NOT KELVARO_SANITIZE AND NOT KELVARO_FUZZ AND NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
