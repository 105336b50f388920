# zc_module(NAME DIR [DEPS targets...])
# One static library per engine module: every .cpp directly in DIR (backend
# sub-folders are added by the module itself).
function(zc_module name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  zc_warnings(${name})
endfunction()
