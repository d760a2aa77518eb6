"""Skeletons POA_<module>::<Interface>: the abstract servant class of each interface, its
_this, _is_a and _dispatch, and one upcall per operation and attribute accessor. An upcall
reads the in-values into locals of its own, calls the servant and writes the reply; the
locals free what they hold when it returns, after the reply has left."""

from tovu_cxx import operations
from tovu_cxx.arguments import scoped, poa_scoped, identifier
from tovu_cxx.cxx_text import class_head, in_namespaces, indented, wrapped_call, write


def _export(ctx):
    return ctx.export


# ------------------------------------------------------------------------ locals


def _local_type(param_or_result, direction):
    p = param_or_result
    if p.category == "array":
        # A result, and a variable-size out value, is a heap array the servant gives.
        return p.name + "_var" if _heap_array(p, direction) else p.name
    if p.category in ("string", "objref"):
        return p.name  # the _var
    if p.category == "var" and direction in (operations.OUT, "result"):
        return p.name + "_var"
    return p.name


def _heap_array(p, direction):
    return direction == "result" or (direction == operations.OUT and p.out.endswith("_out"))


def _read_expr(param):
    p = param.passing
    if p.category == "array":
        return "%s_forany (%s)" % (p.name, param.name)
    if p.category == "special":
        return "::ACE_InputCDR::to_%s (%s)" % (p.wrapper, param.name)
    if p.category in ("string", "objref"):
        return param.name + ".out ()"
    return param.name


def _call_expr(param):
    p = param.passing
    if p.category in ("string", "objref"):
        return param.name + {operations.IN: ".in ()", operations.INOUT: ".inout ()",
                             operations.OUT: ".out ()"}[param.direction]
    if p.category in ("var", "array") and _heap_array(p, param.direction):
        return param.name + ".out ()"
    return param.name


def _write_expr(passing, name, direction):
    p = passing
    if p.category == "array":
        return "%s_forany (%s%s)" % (p.name, name, ".ptr ()" if _heap_array(p, direction) else "")
    if p.category == "special":
        return "::ACE_OutputCDR::from_%s (%s)" % (p.wrapper, name)
    if p.category in ("string", "objref"):
        return name + ".in ()"
    if p.category == "var" and direction in (operations.OUT, "result"):
        return "TAO::Upcall::held (%s.ptr ())" % name
    return name


def _upcall_text(node, call):
    skel = poa_scoped(node.scopedName())
    # A oneway operation without in-values neither reads nor replies.
    uses_request = not call.oneway or any(p.direction != operations.OUT for p in call.params)
    # The upcalls sit two namespaces deep, four columns.
    head = wrapped_call("", call.method_id, ["TAO_ServerRequest &" + ("request" if uses_request
                                                                     else ""),
                                             skel + " &servant"], "", 96)
    lines = ["void", head, "{"]
    for p in call.params:
        t = _local_type(p.passing, p.direction)
        init = " {}" if p.passing.category in ("basic", "special") or (
            p.passing.category == "array" and not _heap_array(p.passing, p.direction)) else ""
        lines.append("  %s %s%s;" % (t, p.name, init))
    reads = [_read_expr(p) for p in call.params if p.direction != operations.OUT]
    if reads:
        lines.append(wrapped_call("  ", "TAO::Upcall::read_in", ["request.incoming ()"] + reads))
    if call.params:
        lines.append("")
    call_args = [_call_expr(p) for p in call.params]
    replies = []
    if call.result is None:
        lines.append(wrapped_call("  ", "servant." + call.method, call_args))
    else:
        r = call.result
        t = _local_type(r, "result")
        const = "const " if r.category in ("basic", "special", "fixed") else ""
        lines.append(wrapped_call("  ", "%s%s _tao_retval = servant.%s" % (const, t, call.method),
                                    call_args))
        replies.append(_write_expr(r, "_tao_retval", "result"))
    replies += [_write_expr(p.passing, p.name, p.direction) for p in call.params
                if p.direction != operations.IN]
    if not call.oneway:
        lines.append("")
        lines.append(wrapped_call("  ", "TAO::Upcall::send_reply", ["request"] + replies))
    lines.append("}")
    return "\n".join(lines)


# ------------------------------------------------------------------------ class


def skeleton_name(node):
    """The skeleton class's own name: the interface's, or POA_<Interface> outside modules."""
    path = node.scopedName()
    return identifier(path[-1]) if len(path) > 1 else "POA_" + path[0]


def _class_text(ctx, node, calls):
    path = node.scopedName()
    n = skeleton_name(node)
    stub = scoped(path)
    bases = [poa_scoped(b.scopedName()) for b in operations.ancestors_direct(node)]
    bases = bases or ["::PortableServer::ServantBase"]
    lines = class_head(_export(ctx) + n, bases) + [
             "{",
             "public:",
             "  typedef %s _stub_type;" % stub,
             "  typedef %s_ptr _stub_ptr_type;" % stub,
             "  typedef %s_var _stub_var_type;" % stub,
             "",
             "  ~%s () override;" % n,
             "",
             "  /// The servant's reference, activating it in _default_POA () when it is not active.",
             "  %s_ptr _this ();" % stub,
             "",
             "  ::CORBA::Boolean _is_a (const char *logical_type_id) override;",
             "  const char *_interface_repository_id () const override;",
             "  void _dispatch (TAO_ServerRequest &request) override;"]
    lines += operations.member_declarations(calls, " = 0")
    lines += ["",
              "protected:",
              "  %s ();" % n,
              "  %s (const %s &);" % (n, n),
              "  %s &operator= (const %s &);" % (n, n),
              "",
              "  /// Runs the upcall of the operation @a request names if this interface itself",
              "  /// declares it; false otherwise.",
              "  static bool _tao_dispatch_own (TAO_ServerRequest &request, %s &servant);" % n,
              "};"]
    return "\n".join(lines)


def _header_text(ctx, node, calls):
    return in_namespaces(node.scopedName()[:-1], _class_text(ctx, node, calls), poa=True)


def _source_text(node, calls):
    path = node.scopedName()
    # Definitions name their class without the leading "::": after a return type it would
    # join the type's name.
    skel = poa_scoped(path)[2:]
    n = skeleton_name(node)
    stub = scoped(path)
    bases = [poa_scoped(b.scopedName()) for b in operations.ancestors_direct(node)]
    ids = [node.repoId()] + [b.repoId() for b in operations.ancestors(node)]
    ids.append("IDL:omg.org/CORBA/Object:1.0")
    tests = "\n             || ".join("std::strcmp (logical_type_id, \"%s\") == 0" % i for i in ids)
    copy_bases = "".join(", %s (rhs)" % poa_scoped(b.scopedName())
                          for b in operations.construction_order(node))

    upcalls = "\n\n".join(_upcall_text(node, c) for c in calls)
    space = "upcall_" + "_".join(path)
    text = "\n// " + "-" * 70 + " " + skel[2:] + "\n"
    if calls:
        text += "\nnamespace\n{\n  namespace %s\n  {\n%s\n  }\n}\n" % (
            space, indented(upcalls, "    "))
    text += """
{s}::{n} ()
{{
}}

{s}::{n} (const {n} &rhs)
  : ::PortableServer::ServantBase (rhs){copy_bases}
{{
}}

{s} &
{s}::operator= (const {n} &)
{{
  return *this;
}}

{s}::~{n} ()
{{
}}

{stub}_ptr
{s}::_this ()
{{
  ::CORBA::Object_var object = this->_this_object ();
  return {stub}::_unchecked_narrow (object.in ());
}}

::CORBA::Boolean
{s}::_is_a (const char *logical_type_id)
{{
  return logical_type_id != nullptr
         && ({tests});
}}

const char *
{s}::_interface_repository_id () const
{{
  return "{rid}";
}}
""".format(s=skel, n=n, stub=stub, tests=tests, rid=node.repoId(), copy_bases=copy_bases)

    if calls:
        entries = "\n".join('      {{ "{o}", {l}, &{sp}::{m} }},'.format(
            o=c.operation, l=len(c.operation.encode()), sp=space, m=c.method_id) for c in calls)
        text += """
bool
{s}::_tao_dispatch_own (TAO_ServerRequest &request, {n} &servant)
{{
  // The operations in IDL order.
  static const TAO::Upcall::Entry<{n}> operations[] =
    {{
{entries}
    }};
  return TAO::Upcall::dispatch (operations, request, servant);
}}
""".format(s=skel, n=n, entries=entries)
    else:
        text += """
bool
{s}::_tao_dispatch_own (TAO_ServerRequest &, {n} &)
{{
  return false;
}}
""".format(s=skel, n=n)

    chain = ["!_tao_dispatch_own (request, *this)"]
    chain += ["!%s::_tao_dispatch_own (request, *this)" % poa_scoped(b.scopedName())
              for b in operations.ancestors(node)]
    chain.append("!this->_dispatch_builtin (request)")
    text += """
void
{s}::_dispatch (TAO_ServerRequest &request)
{{
  if ({chain})
    throw ::CORBA::BAD_OPERATION (0, ::CORBA::COMPLETED_NO);
}}
""".format(s=skel, chain="\n      && ".join(chain))
    return text


def emit(ctx, node):
    calls = operations.calls_of(node)
    for c in calls:
        c.method_id = c.method if not c.operation.startswith("_set_") else "_set_" + c.method
        if c.operation.startswith("_get_"):
            c.method_id = "_get_" + c.method
    write(ctx.s_h, _header_text(ctx, node, calls))
    for header in ("tao/PortableServer/Skeleton_Upcall_T.h", "tao/SystemException.h", "cstring"):
        ctx.need_s_cpp(header)
    write(ctx.s_cpp, _source_text(node, calls))
