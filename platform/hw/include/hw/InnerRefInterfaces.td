//===- InnerRefInterfaces.td - Inner reference users -------*- tablegen -*-===//

#ifndef VOREL_HW_INNERREFINTERFACES_TD
#define VOREL_HW_INNERREFINTERFACES_TD

include "mlir/IR/OpBase.td"

#endif // VOREL_HW_INNERREFINTERFACES_TD
