// InnerSymbolTable
