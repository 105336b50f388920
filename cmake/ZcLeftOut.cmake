# zc_left_out(WHAT HINT)
# For tests that need a tool this machine lacks. Under CI (CI=true) the configure stops: a run must
# not pass by leaving tests out. Elsewhere the tests are left out with a warning, and every such
# line lands in <build>/left-out.txt, which scripts/test repeats after ctest's closing line.
function(zc_left_out what hint)
  if("$ENV{CI}")
    message(FATAL_ERROR "${what} cannot be built: ${hint} (CI runs every test)")
  endif()
  message(WARNING "${what} left out: ${hint}")
  set_property(GLOBAL APPEND PROPERTY ZC_LEFT_OUT "${what}: ${hint}")
endfunction()

# Writes <build>/left-out.txt: one line per zc_left_out of this configure, empty when none.
function(zc_write_left_out)
  get_property(lines GLOBAL PROPERTY ZC_LEFT_OUT)
  list(JOIN lines "\n" text)
  if(text)
    string(APPEND text "\n")
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/left-out.txt "${text}")
endfunction()
