# AUTOMOC does not notice a header that a later glob adds to an existing build
# (its dependency on the file list is order-only), so when the folder's files
# change we drop the moc step's stamp and it runs again.
function(tolven_moc_follows_glob name)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_files.txt)
  set(content "${ARGN}")
  set(old "")
  if(EXISTS ${list_file})
    file(READ ${list_file} old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE ${list_file} "${content}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  endif()
endfunction()

# Each source folder is one static library made of every .cpp/.h in it, so that
# adding a file needs no edit here. A folder that holds no .cpp yet becomes an
# interface library, which still carries its include path and dependencies.
function(tolven_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    tolven_moc_follows_glob(${name} ${sources} ${headers})
  else()
    add_library(${name} INTERFACE ${headers})
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One GoogleTest executable per test folder, from every *_test.cpp in it.
function(tolven_test_folder name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${helpers})
  target_link_libraries(${name} PRIVATE tolven_testmain tolven_testsupport ${ARG_DEPS})
  tolven_moc_follows_glob(${name} ${sources} ${helpers})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp;ASAN_OPTIONS=detect_leaks=1:handle_abort=1;UBSAN_OPTIONS=print_stacktrace=1"
               TIMEOUT 300)
endfunction()
