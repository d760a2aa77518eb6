"""The declarations an interface nests (types, exceptions, constants): the data generators
write them as they write any declaration, while the header's writer is replaced by one
that puts what goes into the interface's scope into the class body and everything else
(free operators, explicit instantiations) after the class. Source definitions use
qualified names and need no such care."""

from tovu_cxx import names, output, types


class _ClassScopeWriter:
    """Stands in for the header's writer: `enter (the interface's scope)` writes into the
    class body, any other scope after the class."""

    def __init__(self, class_scope):
        self.class_scope = list(class_scope)
        self.body = output.Writer()
        self.after = output.Writer()
        self.current = self.after

    def enter(self, scope):
        if list(scope) == self.class_scope:
            self.current = self.body
        else:
            self.current = self.after
            self.after.enter(scope)

    def __call__(self, text=""):
        self.current(text)

    def blank(self):
        self.current.blank()

    def indent(self):
        self.current.indent()

    def dedent(self):
        self.current.dedent()


def _as_member(line):
    """A namespace-scope declaration as the class member it becomes: a type code constant
    is a static member, a constant a static constexpr one."""
    stripped = line.lstrip()
    pad = line[:len(line) - len(stripped)]
    if stripped.startswith("extern "):
        return pad + "static " + stripped[len("extern "):]
    if stripped.startswith("const ") and pad == "":
        return "static constexpr " + stripped
    return line


def emit(ctx, interface):
    """Writes the declarations nested in @a interface; returns (the class body's lines, the
    text to follow the class)."""
    declarations = interface.declarations()
    if not declarations:
        return [], ""
    writer = _ClassScopeWriter(names.scope_of(interface) + [names.name_of(interface)])
    header = ctx.c_h
    ctx.c_h = writer
    try:
        for decl in declarations:
            types.emit(ctx, decl)
    finally:
        ctx.c_h = header
    body = [_as_member(line) for line in writer.body.lines]
    while body and body[0] == "":
        body.pop(0)
    return body, writer.after.text() if writer.after.lines else ""
