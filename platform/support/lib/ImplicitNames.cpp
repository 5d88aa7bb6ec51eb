//===- ImplicitNames.cpp - Names carried by SSA result names --------------===//
