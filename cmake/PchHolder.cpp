// The source of the targets that hold the precompiled headers
// (cmake/Volantrix.cmake): it has nothing of its own to compile.
