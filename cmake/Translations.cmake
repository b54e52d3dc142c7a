# The translations: src/res/translations/duvo32_<language>.ts, compiled by lrelease
# and built into the program as resources under :/translations. The target
# update_translations brings every .ts file up to date with the texts in src/.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

# The languages shipped, as the .ts files are named; English is the source text.
set(DUVO_LANGUAGES de fr es it pt_BR nl pl)
set(DUVO_TS_DIR ${PROJECT_SOURCE_DIR}/src/res/translations)
set(DUVO_TS_FILES)
foreach(language ${DUVO_LANGUAGES})
  list(APPEND DUVO_TS_FILES ${DUVO_TS_DIR}/duvo32_${language}.ts)
endforeach()

file(GLOB_RECURSE translated_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
# No source locations in the .ts files: moving a line elsewhere leaves them alone.
qt_add_lupdate(duvo32 TS_FILES ${DUVO_TS_FILES} SOURCES ${translated_sources}
               OPTIONS -locations none -no-obsolete -silent)
qt_add_lrelease(duvo_platform TS_FILES ${DUVO_TS_FILES} QM_FILES_OUTPUT_VARIABLE DUVO_QM_FILES
                OPTIONS -silent)
qt_add_resources(duvo_platform duvo_translations PREFIX /translations BASE ${CMAKE_CURRENT_BINARY_DIR}
                 FILES ${DUVO_QM_FILES})
