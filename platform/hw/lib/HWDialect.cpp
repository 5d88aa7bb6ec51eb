//===- HWDialect.cpp - Hardware dialect stand-in --------------------------===//

#include "hw/HWDialect.h"
#include "hw/HWAttributes.h"
#include "hw/HWTypes.h"

using namespace mlir;
using namespace vorel::hw;

#include "hw/HWDialect.cpp.inc"

// Registers the dialect's contents and keeps a shared index from parameter names to positions for
// each parameter array, built on first use.
void HWDialect::initialize() {
  registerTypes();
  registerAttributes();
  registerOps();
  registerInstanceOps();
}

const DenseMap<StringAttr, unsigned> &
HWDialect::getParameterIndex(ArrayAttr parameters) {
  {
    llvm::sys::SmartScopedReader<true> lock(parameterIndexMutex);
    auto it = parameterIndices.find(parameters);
    if (it != parameterIndices.end())
      return *it->second;
  }
  auto index = std::make_unique<DenseMap<StringAttr, unsigned>>();
  // The first of several declarations with one name wins, as in a plain scan; positions count all
  // elements, so they index the array directly.
  for (auto [position, attr] : llvm::enumerate(parameters))
    if (auto decl = llvm::dyn_cast<ParamDeclAttr>(attr))
      index->try_emplace(decl.getName(), position);
  // The index was built outside the lock. Indices sit behind pointers, so references handed out
  // earlier survive growth of the map.
  llvm::sys::SmartScopedWriter<true> lock(parameterIndexMutex);
  // Another thread may have built the same index meanwhile; either will do.
  return *parameterIndices.try_emplace(parameters, std::move(index))
              .first->second;
}
