# Copies the documentation's screenshots, at scales 1 and 2, from FROM to TO:
#   cmake -DFROM=<folder> -DTO=<folder> -P copyscreenshots.cmake
set(names board options-rules options-deck options-sounds halloffame highscore about)
file(MAKE_DIRECTORY ${TO})
foreach(name ${names})
  foreach(file ${name}.png ${name}@2x.png)
    if(NOT EXISTS ${FROM}/${file})
      message(FATAL_ERROR "${FROM}/${file} is missing: run tst_screenshots first")
    endif()
    file(COPY_FILE ${FROM}/${file} ${TO}/${file} ONLY_IF_DIFFERENT)
  endforeach()
endforeach()
message(STATUS "Screenshots copied to ${TO}")
