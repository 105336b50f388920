# zc_warnings(TARGET...)
# The project's warning flags, on every target it compiles (libraries, executables, tests, benches,
# fuzz targets). Overrides of engine hooks often ignore a parameter, so that one stays quiet.
# ZC_WERROR makes every warning an error; it is on under CI (CI=true) so that the builds stay at
# zero warnings, and off elsewhere so that a player's scripts/play never stops on a new compiler.
if("$ENV{CI}")
  set(zc_werror_default ON)
else()
  set(zc_werror_default OFF)
endif()
option(ZC_WERROR "Treat compiler warnings as errors (default on under CI=true)" ${zc_werror_default})

set(ZC_WARNING_FLAGS -Wall -Wextra -Wno-unused-parameter)
if(ZC_WERROR)
  list(APPEND ZC_WARNING_FLAGS -Werror)
endif()

function(zc_warnings)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE ${ZC_WARNING_FLAGS})
  endforeach()
endfunction()
