# The include check on a small tree: a library `lib_low` (low/) over its lower layer
# `lib_sub` (low/sub/), `lib_high` (high/) over lib_low, `lib_other` (other/) over
# lib_sub alone, the program `prog` (high/main.cpp) over lib_high and lib_other, and a
# folder of no library (stray/). The check must find each include of a library not
# linked, however it is written (beside the file, under the root, in angle brackets,
# spaced after the #, up a folder, in a form's <header>), and nothing else: not a
# commented-out include, a system or generated header, an include reached through a
# lower library, nor the program's include of what only it links.
#   cmake -P tst_layer_includes_fixture.cmake
cmake_minimum_required(VERSION 3.16)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/LayerIncludes.cmake)

set(RVX_LAYER_OWNERS lib_sub lib_low lib_high lib_other prog)
set(RVX_LAYER_DIR_lib_sub "low/sub")
set(RVX_LAYER_LINKS_lib_sub)
set(RVX_LAYER_DIR_lib_low "low")
set(RVX_LAYER_LINKS_lib_low lib_sub)
set(RVX_LAYER_DIR_lib_high "high")
set(RVX_LAYER_LINKS_lib_high lib_low lib_sub)
set(RVX_LAYER_DIR_lib_other "other")
set(RVX_LAYER_LINKS_lib_other lib_sub)
set(RVX_LAYER_FILES_prog high/main.cpp)
set(RVX_LAYER_LINKS_prog lib_high lib_low lib_sub lib_other)

rvx_layer_include_faults(${CMAKE_CURRENT_LIST_DIR}/fixture found)
set(expected
  "low/sub/s.h includes ../a.h of lib_low, which lib_sub does not link"
  "low/a.cpp includes high/h.h of lib_high, which lib_low does not link"
  "low/a.ui includes high/h.h of lib_high, which lib_low does not link"
  "high/h2.cpp includes other/o.h of lib_other, which lib_high does not link"
  "other/o.h includes low/a.h of lib_low, which lib_other does not link"
  "other/o.h includes stray/x.h of no library")
if(NOT found STREQUAL expected)
  list(JOIN found "\n  " found_text)
  list(JOIN expected "\n  " expected_text)
  message(FATAL_ERROR "The check found:\n  ${found_text}\nwhere it should find:\n  ${expected_text}")
endif()
