#!/usr/bin/env python3
"""Writes a design whose verification is dominated by name look-ups.

  generate.py guarded-binds N        one module of N instances, each bound
                                     by an `sv.bind` in its own `sv.ifdef`
  generate.py guarded-iface-binds N  the same with N interface instances
                                     and `sv.bind.interface`
  generate.py params N               one module of N parameters and N
                                     `sv.localparam`s, each naming one
  generate.py signals N              one interface of N signals, each read
                                     and assigned once through one instance
"""
import sys


def guarded_binds(n):
    yield "sv.macro.decl @BIND"
    yield "hw.module @Child() {"
    yield "  hw.output"
    yield "}"
    yield "hw.module @Top() {"
    for i in range(n):
        yield f'  hw.instance "u{i}" sym @u{i} @Child() : () -> () {{doNotPrint}}'
    yield "  hw.output"
    yield "}"
    for i in range(n):
        yield "sv.ifdef @BIND {"
        yield f"  sv.bind <@Top::@u{i}>"
        yield "}"


def guarded_iface_binds(n):
    yield "sv.macro.decl @BIND"
    yield "sv.interface @Bus {}"
    yield "hw.module @Top() {"
    for i in range(n):
        yield (f"  %b{i} = sv.interface.instance sym @b{i} {{doNotPrint}} : "
               "!sv.interface<@Bus>")
    yield "  hw.output"
    yield "}"
    for i in range(n):
        yield "sv.ifdef @BIND {"
        yield f"  sv.bind.interface <@Top::@b{i}>"
        yield "}"


def params(n):
    decls = ", ".join(f"P{i}: i32 = {i}" for i in range(n))
    yield f"hw.module @Top<{decls}>() {{"
    for i in range(n):
        yield (f'  %p{i} = sv.localparam {{value = #hw.param.ref<"P{i}"> : '
               "i32} : i32")
    yield "  hw.output"
    yield "}"


def signals(n):
    yield "sv.interface @Bus {"
    for i in range(n):
        yield f"  sv.interface.signal @s{i} : i8"
    yield "}"
    yield "hw.module @Top() {"
    yield "  %bus = sv.interface.instance : !sv.interface<@Bus>"
    for i in range(n):
        yield f"  %v{i} = sv.interface.signal.read %bus(@Bus::@s{i}) : i8"
        yield f"  sv.interface.signal.assign %bus(@Bus::@s{i}) = %v{i} : i8"
    yield "  hw.output"
    yield "}"


KINDS = {"guarded-binds": guarded_binds,
         "guarded-iface-binds": guarded_iface_binds,
         "params": params, "signals": signals}


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in KINDS:
        sys.exit(__doc__)
    lines = KINDS[sys.argv[1]](int(sys.argv[2]))
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
