# Writes the dealer's part of README.md (the lines between "<!-- podrecznik: begin -->"
# and "<!-- podrecznik: end -->") to OUT, and copies the screenshots of PICTURES beside it
# (OUT's folder/docs), where the page's links "docs/NAME.png" point.
# Usage: cmake -DREADME=... -DOUT=... -DPICTURES=... -P podrecznik.cmake
file(READ ${README} text)
string(FIND "${text}" "<!-- podrecznik: begin -->" begin)
string(FIND "${text}" "<!-- podrecznik: end -->" end)
if(begin EQUAL -1 OR end EQUAL -1 OR end LESS begin)
  message(FATAL_ERROR "${README}: the podrecznik markers are missing")
endif()
math(EXPR length "${end} - ${begin}")
string(SUBSTRING "${text}" ${begin} ${length} page)
get_filename_component(out_dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${out_dir}/docs)
file(WRITE ${OUT}.tmp "${page}")
file(RENAME ${OUT}.tmp ${OUT})
file(GLOB pictures ${PICTURES}/*.png)
if(pictures)
  file(COPY ${pictures} DESTINATION ${out_dir}/docs)
endif()
