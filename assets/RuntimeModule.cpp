/*
 * Resolves a module's entry symbol, trying the installed copy, found from the program's folder,
 * before the file the build left, and returns the first that resolves, or null.
 */
#include "assets/RuntimeModule.h"

#include <QCoreApplication>
#include <QLibrary>

namespace velmoran::assets {

QFunctionPointer runtimeModuleEntry(const char* fileName, const char* builtPath,
                                    const char* symbol) {
  const QString installed = QCoreApplication::applicationDirPath() +
                            QStringLiteral("/" VELMORAN_MODULES_FROM_PROGRAM "/") +
                            QString::fromUtf8(fileName);
  for (const QString& path : {installed, QString::fromUtf8(builtPath)}) {
    if (QFunctionPointer entry = QLibrary::resolve(path, symbol)) return entry;
  }
  return nullptr;
}

}  // namespace velmoran::assets
