// HWSymbolCache
