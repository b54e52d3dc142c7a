# Copies the documentation's screenshots, at scales 1 and 2, from FROM to TO: the light palette's
# into TO, the dark palette's (FROM_DARK) into TO/dark.
#   cmake -DFROM=<folder> -DFROM_DARK=<folder> -DTO=<folder> -P copyscreenshots.cmake
set(names board options-rules options-odds options-deck options-sounds halloffame highscore about help-toolbar)
foreach(pair "${FROM}|${TO}" "${FROM_DARK}|${TO}/dark")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  file(MAKE_DIRECTORY ${to})
  foreach(name ${names})
    foreach(file ${name}.png ${name}@2x.png)
      if(NOT EXISTS ${from}/${file})
        message(FATAL_ERROR "${from}/${file} is missing: run tst_screenshots first")
      endif()
      file(COPY_FILE ${from}/${file} ${to}/${file} ONLY_IF_DIFFERENT)
    endforeach()
  endforeach()
endforeach()
message(STATUS "Screenshots copied to ${TO}")
