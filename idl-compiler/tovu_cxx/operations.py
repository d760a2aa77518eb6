"""The calls of an interface as stubs, skeletons and ties see them: each operation, and
each attribute as its _get_ (and, unless read-only, _set_) operation, with the Passing of
the result and of every parameter."""

from omniidl import idlast

from tovu_cxx import arguments


IN, OUT, INOUT = 0, 1, 2


class Param:
    def __init__(self, name, direction, passing):
        self.name = name
        self.direction = direction
        self.passing = passing

    def declaration(self):
        """The parameter as the C++ signature writes it."""
        p = self.passing
        text = {IN: p.in_, OUT: p.out, INOUT: p.inout}[self.direction]
        sep = "" if text.endswith(("*", "&")) else " "
        return text + sep + self.name


class Call:
    """One operation on the wire. @a method is the C++ member's name, @a operation the
    name the request carries."""

    def __init__(self, method, operation, result, params, raises, oneway, node):
        self.method = method
        self.operation = operation
        self.result = result  # a Passing, or None for void
        self.params = params
        self.raises = raises  # idlast.Exception nodes
        self.oneway = oneway
        self.node = node

    def result_type(self):
        return "void" if self.result is None else self.result.ret

    def spaced_result_type(self):
        """The result type followed by the space before a name ("char *name")."""
        t = self.result_type()
        return t if t.endswith(("*", "&")) else t + " "

    def signature(self, indent):
        """The parameter list, one parameter per line below the name as the module's
        headers write it, or () for none."""
        if not self.params:
            return "()"
        lines = [p.declaration() for p in self.params]
        return "(\n" + ",\n".join(indent + "    " + l for l in lines) + ")"

    def argument_names(self):
        return ", ".join(p.name for p in self.params)


def _passing(t, node, what):
    return arguments.passing(t, what, node)


def member_declarations(calls, suffix=""):
    """The lines that declare @a calls as virtual members of a class, in IDL order, each
    declaration ending in @a suffix (" = 0" for a skeleton's)."""
    if not calls:
        return []
    lines = ["", "  // The operations, in IDL order."]
    for c in calls:
        lines.append("  virtual %s%s %s%s;" % (c.spaced_result_type(), c.method,
                                              c.signature("  "), suffix))
        lines.append("")
    lines.pop()
    return lines


def calls_of(interface):
    """The calls declared in @a interface itself, in IDL order."""
    result = []
    for c in interface.callables():
        if isinstance(c, idlast.Operation):
            result.append(_operation(c))
        else:
            result.extend(_attribute(c))
    return result


def _operation(op):
    name = op.identifier()
    result = None
    if op.returnType().kind() != 1:  # tk_void
        result = _passing(op.returnType(), op, "the result of " + name)
    params = [Param(arguments.identifier(p.identifier()), p.direction(),
                     _passing(p.paramType(), p, "parameter " + p.identifier()))
              for p in op.parameters()]
    return Call(arguments.identifier(name), name, result, params, op.raises(),
                 op.oneway(), op)


def _attribute(attr):
    calls = []
    for name in attr.identifiers():
        p = _passing(attr.attrType(), attr, "attribute " + name)
        method = arguments.identifier(name)
        calls.append(Call(method, "_get_" + name, p, [], [], False, attr))
        if not attr.readonly():
            calls.append(Call(method, "_set_" + name, None, [Param(method, IN, p)], [],
                                False, attr))
    return calls


def _full(base):
    if isinstance(base, idlast.Declarator):
        base = base.alias().aliasType().unalias().decl()
    return base.fullDecl()


def ancestors_direct(interface):
    """The interfaces @a interface names as its bases, in IDL order."""
    return [_full(b) for b in interface.inherits()]


def ancestors(interface):
    """Every interface @a interface inherits from, directly or not, once each, nearest
    first."""
    seen = []
    pending = list(interface.inherits())
    while pending:
        base = _full(pending.pop(0))
        if base in seen:
            continue
        seen.append(base)
        pending.extend(base.inherits())
    return seen


def construction_order(interface):
    """The ancestors of @a interface in the order C++ constructs them as virtual bases:
    depth first, left to right, each after its own bases."""
    order = []

    def visit(node):
        for base in ancestors_direct(node):
            visit(base)
            if base not in order:
                order.append(base)

    visit(interface)
    return order
