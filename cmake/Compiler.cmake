set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# g++ 12 warns falsely about std::string's operator+ and about std::optional when it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
# It also takes a bundled source for a header, in which a member of an unnamed namespace would be a mistake.
add_compile_options(-Wno-subobject-linkage)
add_link_options(-fuse-ld=mold)

if(BRENNOVA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
if(BRENNOVA_DEVELOPMENT)
    add_compile_definitions(BRENNOVA_DEVELOPMENT)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let the cache work with precompiled headers and serve any checkout.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# The sources below a folder, found anew at each build.
function(find_sources variable folder)
    cmake_path(ABSOLUTE_PATH folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A library of the sources below a folder. Most of a file's build time goes into its headers, so the files of each
# sub-folder are compiled as one; names in their unnamed namespaces must therefore differ.
function(add_folder_library folder)
    find_sources(sources ${folder})
    set(topics)
    foreach(source ${sources})
        cmake_path(RELATIVE_PATH source OUTPUT_VARIABLE path)
        string(REGEX MATCH "^[a-z_]+(/[a-z_]+/)?" topic ${path})
        string(MAKE_C_IDENTIFIER ${topic} topic)
        list(APPEND topics ${topic})
        string(APPEND includes_${topic} "#include \"${path}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES topics)
    set(sources)
    foreach(topic ${topics})
        file(CONFIGURE OUTPUT bundles/${topic}.cpp CONTENT "${includes_${topic}}")
        list(APPEND sources ${CMAKE_CURRENT_BINARY_DIR}/bundles/${topic}.cpp)
    endforeach()
    add_library(${folder} STATIC ${sources})
    target_include_directories(${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()
