# Writes the dealer's guide GUIDE (docs/podrecznik.md) to OUT and copies the screenshots
# of PICTURES beside it, where the page's links "NAME.png" point. A picture the page
# names that PICTURES lacks stops the build: the help window would show a hole.
# Usage: cmake -DGUIDE=... -DOUT=... -DPICTURES=... -P podrecznik.cmake
file(READ ${GUIDE} page)
# The links as "(NAME.png)": a square bracket would split CMake's list.
string(REGEX MATCHALL "[(][^()/ ]+[.]png[)]" links "${page}")
foreach(link IN LISTS links)
  string(REGEX REPLACE "^[(](.*)[)]$" "\\1" name "${link}")
  if(NOT EXISTS ${PICTURES}/${name})
    message(FATAL_ERROR "${GUIDE}: the picture ${name} is not in ${PICTURES}")
  endif()
endforeach()
get_filename_component(out_dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${out_dir})
file(REMOVE_RECURSE ${out_dir}/docs) # the pictures' folder of an earlier layout
file(WRITE ${OUT}.tmp "${page}")
file(RENAME ${OUT}.tmp ${OUT})
file(GLOB pictures ${PICTURES}/*.png)
if(pictures)
  file(COPY ${pictures} DESTINATION ${out_dir})
endif()
