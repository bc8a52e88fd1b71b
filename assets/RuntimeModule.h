#pragma once

#include <QFunctionPointer>

namespace velmoran::assets {

// The entry point of a module the program loads while it runs (so that the
// libraries the module needs are not mapped before the first window shows):
// from where it is installed, found from the program's own folder, else from
// where the build put it. Null when neither can be loaded.
QFunctionPointer runtimeModuleEntry(const char* fileName, const char* builtPath,
                                    const char* symbol);

}  // namespace velmoran::assets
