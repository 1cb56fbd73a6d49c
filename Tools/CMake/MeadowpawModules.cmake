# Helpers that keep every module's CMakeLists short and alike.

# What every test that runs the game gets: no screen or sound device, and the leak report's
# suppressions.
set(MEADOWPAW_LEAK_ENV "LSAN_OPTIONS=suppressions=${MEADOWPAW_ROOT}/Tests/lsan.supp")
set(MEADOWPAW_GAME_ENV "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;${MEADOWPAW_LEAK_ENV}")

# meadowpaw_module(NAME <target> DIR <folder> [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
# A static library of every .cpp below <folder>. Includes are rooted at the repository,
# so code writes #include "Engine/Scene/Object.h".
function(meadowpaw_module)
    cmake_parse_arguments(M "" "NAME;DIR" "PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${M_DIR}/*.cpp")
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${M_DIR}/*.h")
    if(sources)
        add_library(${M_NAME} STATIC ${sources} ${headers})
        target_include_directories(${M_NAME} PUBLIC "${MEADOWPAW_ROOT}")
        target_link_libraries(${M_NAME} PUBLIC ${M_PUBLIC_DEPS} PRIVATE ${M_PRIVATE_DEPS})
    else()
        add_library(${M_NAME} INTERFACE ${headers})
        target_include_directories(${M_NAME} INTERFACE "${MEADOWPAW_ROOT}")
        target_link_libraries(${M_NAME} INTERFACE ${M_PUBLIC_DEPS})
    endif()
endfunction()

# meadowpaw_test(NAME <target> SOURCES ... DEPS ...)
# A GoogleTest executable whose cases CTest runs one process each.
function(meadowpaw_test)
    cmake_parse_arguments(T "" "NAME" "SOURCES;DEPS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_include_directories(${T_NAME} PRIVATE "${MEADOWPAW_ROOT}")
    # A discovered case takes each property as one value: no screen is all a unit test needs.
    gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen")
endfunction()
