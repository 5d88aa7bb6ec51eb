//===- HWSymbolCache.cpp - Symbol and inner-symbol definitions ------------===//

#include "hw/HWSymbolCache.h"

using namespace mlir;
using namespace vorel::hw;

// Maps symbol names and inner references, both held as plain attribute keys in one map, to their
// defining operations. Definitions are added first; lookups assert that the cache has been frozen.
void HWSymbolCache::insert(Attribute key, Operation *op) {
  assert(!frozen && "cannot add definitions to a frozen cache");
  assert(key && op && "a definition needs a name and an operation");
  // A key added twice keeps its first operation; the later one is dropped silently.
  definitions.try_emplace(key, op);
}

Operation *HWSymbolCache::lookup(Attribute key) const {
  assert(frozen && "freeze the cache before looking definitions up");
  if (!key)
    return nullptr;
  return definitions.lookup(key);
}

void HWSymbolCache::addDefinition(StringAttr symbol, Operation *op) {
  insert(symbol, op);
}

void HWSymbolCache::addDefinition(InnerRefAttr ref, Operation *op) {
  insert(ref, op);
}

Operation *HWSymbolCache::getDefinition(StringAttr symbol) const {
  return lookup(symbol);
}

Operation *HWSymbolCache::getInnerDefinition(InnerRefAttr ref) const {
  return lookup(ref);
}
