# The module check on a small tree: in app/, a.cpp includes b.h (beside it) and b.cpp
# includes app/a.h, a cycle of two modules through their sources; all.h holds includes
# alone, included by c.cpp and by other/o.cpp outside the folder; d.h includes a.h and
# declares its own, and d.cpp names all.h in a comment alone; app/rec/ is set apart, its
# two headers including each other, and so are other/x.h and other/y.h, outside the
# folder. The check must find the umbrella, both of its includers and the one cycle, and
# nothing else.
#   cmake -P tst_module_includes_fixture.cmake
cmake_minimum_required(VERSION 3.16)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ModuleIncludes.cmake)

rvx_module_include_faults(${CMAKE_CURRENT_LIST_DIR}/module_fixture app app/rec found)
set(expected
  "app/all.h is an umbrella"
  "app/c.cpp includes the umbrella app/all.h"
  "other/o.cpp includes the umbrella app/all.h"
  "include cycle: app/a -> app/b -> app/a")
if(NOT found STREQUAL expected)
  list(JOIN found "\n  " found_text)
  list(JOIN expected "\n  " expected_text)
  message(FATAL_ERROR "The check found:\n  ${found_text}\nwhere it should find:\n  ${expected_text}")
endif()
