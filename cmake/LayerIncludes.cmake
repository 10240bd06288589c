# A file of the project includes only headers of its own library and of the libraries
# that library links, directly or through another. A header-only use of a higher layer
# (an inline function, a constant, a type) passes the compiler and the linker alike;
# this check refuses it.
#
# It reads a layer map, which the configure step writes (rvx_check_library_layers):
#   RVX_LAYER_OWNERS         the libraries and programs whose files are checked
#   RVX_LAYER_DIR_<owner>    a library's folder under the source root: its files are the
#                            folder's *.cpp, *.h and *.ui, less those of a program
#   RVX_LAYER_FILES_<owner>  a program's own files under the source root
#   RVX_LAYER_LINKS_<owner>  the libraries it links, directly or through others
# An include is looked for as the compiler does: a quoted name beside the including file
# first, then under the source root. Names found under neither (Qt, the system, forms
# made at build time) are not the project's headers; a form's own includes are checked
# in its .ui (<header>).
#
# As a script: cmake -DRVX_LAYER_MAP=<map> -DRVX_SOURCE_ROOT=<src> -P LayerIncludes.cmake
# prints each include that breaks the rule and exits non-zero when there is one.

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.16)
endif()

# Sets `out` to the includes under `root` that break the rule, one text each:
# "<file> includes <name> of <library>, which <owner> does not link".
function(rvx_layer_include_faults root out)
  get_filename_component(root "${root}" ABSOLUTE)
  set(faults)
  set(program_files)
  foreach(o ${RVX_LAYER_OWNERS})
    if(DEFINED RVX_LAYER_DIR_${o})
      set(library_of_${RVX_LAYER_DIR_${o}} ${o})
    endif()
    foreach(f ${RVX_LAYER_FILES_${o}})
      list(APPEND program_files ${root}/${f})
      set(program_of_${f} ${o})
    endforeach()
  endforeach()

  foreach(o ${RVX_LAYER_OWNERS})
    if(DEFINED RVX_LAYER_DIR_${o})
      set(d ${root}/${RVX_LAYER_DIR_${o}})
      file(GLOB files ${d}/*.cpp ${d}/*.h ${d}/*.ui)
      if(program_files)
        list(REMOVE_ITEM files ${program_files})
      endif()
    else()
      list(TRANSFORM RVX_LAYER_FILES_${o} PREPEND ${root}/ OUTPUT_VARIABLE files)
    endif()
    list(SORT files)
    foreach(f ${files})
      get_filename_component(here "${f}" DIRECTORY)
      file(RELATIVE_PATH f_rel "${root}" "${f}")
      file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]|<header[ >]")
      foreach(line ${lines})
        if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
          set(name ${CMAKE_MATCH_1})
          set(places "${here}" "${root}")
        elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
          set(name ${CMAKE_MATCH_1})
          set(places "${root}")
        elseif(line MATCHES "<header[^>]*>([^<]+)</header>")
          set(name ${CMAKE_MATCH_1})
          set(places "${root}")
        else()
          continue()
        endif()
        set(header)
        foreach(p ${places})
          if(EXISTS "${p}/${name}" AND NOT IS_DIRECTORY "${p}/${name}")
            get_filename_component(header "${p}/${name}" ABSOLUTE)
            break()
          endif()
        endforeach()
        if(NOT header)
          continue()
        endif()
        file(RELATIVE_PATH h_rel "${root}" "${header}")
        if(h_rel MATCHES "^\\.\\./")
          continue()
        endif()
        get_filename_component(h_dir "${h_rel}" DIRECTORY)
        if(DEFINED program_of_${h_rel})
          set(lib ${program_of_${h_rel}})
        elseif(DEFINED library_of_${h_dir})
          set(lib ${library_of_${h_dir}})
        else()
          list(APPEND faults "${f_rel} includes ${name} of no library")
          continue()
        endif()
        if(NOT lib STREQUAL o AND NOT lib IN_LIST RVX_LAYER_LINKS_${o})
          list(APPEND faults "${f_rel} includes ${name} of ${lib}, which ${o} does not link")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${out} "${faults}" PARENT_SCOPE)
endfunction()

# Stops with the list of those includes, when there is one.
function(rvx_refuse_layer_include_faults root)
  rvx_layer_include_faults(${root} faults)
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Includes of a library not linked:\n  ${text}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT RVX_LAYER_MAP OR NOT RVX_SOURCE_ROOT)
    message(FATAL_ERROR "usage: cmake -DRVX_LAYER_MAP=<map> -DRVX_SOURCE_ROOT=<src> -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  include(${RVX_LAYER_MAP})
  rvx_refuse_layer_include_faults(${RVX_SOURCE_ROOT})
  list(LENGTH RVX_LAYER_OWNERS n)
  message(STATUS "Every include of the ${n} libraries and programs lies in what they link")
endif()
