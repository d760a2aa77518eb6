"""Tie templates POA_<module>::<Interface>_tie<T>: a servant of the interface that forwards
every operation, its bases' included, to an object of any class T with the same member
functions, as TAO's tie classes do. They are templates, so they go to XS_T.h."""

from tovu_cxx import operations, skeletons
from tovu_cxx.arguments import poa_scoped, identifier
from tovu_cxx.cxx_text import in_namespaces, wrapped_call, write


_TEMPLATE = """template <class T>
class {n}_tie : public {skel}
{{
public:
{constructors}
  ~{n}_tie () override
  {{
    if (this->rel_)
      delete this->ptr_;
  }}

  T *_tied_object () {{ return this->ptr_; }}
  void _tied_object (T &obj)
  {{
    if (this->rel_)
      delete this->ptr_;
    this->ptr_ = &obj;
    this->rel_ = false;
  }}
  void _tied_object (T *obj, ::CORBA::Boolean release = true)
  {{
    if (this->rel_)
      delete this->ptr_;
    this->ptr_ = obj;
    this->rel_ = release;
  }}
  ::CORBA::Boolean _is_owner () {{ return this->rel_; }}
  void _is_owner (::CORBA::Boolean b) {{ this->rel_ = b; }}

  /// The POA given at construction, else the servant's default.
  ::PortableServer::POA_ptr _default_POA () override
  {{
    if (!::CORBA::is_nil (this->poa_.in ()))
      return ::PortableServer::POA::_duplicate (this->poa_.in ());
    return this->{skel_rel}::_default_POA ();
  }}
{forwards}
private:
  T *ptr_;
  ::PortableServer::POA_var poa_;
  ::CORBA::Boolean rel_;

  {n}_tie (const {n}_tie &) = delete;
  {n}_tie &operator= (const {n}_tie &) = delete;
}};"""


def _constructors(n, columns):
    """The four constructors: of an object lent or owned, each with or without a POA."""
    poa = "poa_ (::PortableServer::POA::_duplicate (poa)), "
    forms = [
        ("/// Ties @a t, which the caller keeps.", ["T &t"], "ptr_ (&t), rel_ (false)"),
        (None, ["T &t", "::PortableServer::POA_ptr poa"], "ptr_ (&t), " + poa + "rel_ (false)"),
        ("/// Ties @a tp, which the tie deletes when @a release is true.",
         ["T *tp", "::CORBA::Boolean release = true"], "ptr_ (tp), rel_ (release)"),
        (None, ["T *tp", "::PortableServer::POA_ptr poa", "::CORBA::Boolean release = true"],
         "ptr_ (tp), " + poa + "rel_ (release)"),
    ]
    lines = []
    for comment, params, init in forms:
        if comment:
            lines.append("  " + comment)
        lines.append(wrapped_call("  ", n + "_tie", params, "", columns))
        lines += ["    : " + init, "  {", "  }"]
    return "\n".join(lines)


def _forward(call, columns):
    ret = "" if call.result is None else "return "
    body = wrapped_call("    ", ret + "this->ptr_->" + call.method,
                        [p.name for p in call.params], ";", columns)
    return ("\n  %s%s %s override\n  {\n%s\n  }\n"
            % (call.spaced_result_type(), call.method, call.signature("  "), body))


def _tie_text(node):
    path = node.scopedName()
    n = skeletons.skeleton_name(node)
    calls = []
    for base in reversed(operations.ancestors(node)):
        calls += operations.calls_of(base)
    calls += operations.calls_of(node)
    # The template goes inside the module's namespaces, two columns each.
    columns = 100 - 2 * (len(path) - 1)
    return _TEMPLATE.format(n=n, skel=poa_scoped(path), skel_rel="::PortableServer::ServantBase",
                            constructors=_constructors(n, columns),
                            forwards="".join(_forward(c, columns) for c in calls))


def emit(ctx, node):
    path = node.scopedName()
    text = _tie_text(node)
    write(ctx.s_t_h, in_namespaces(path[:-1], text, poa=True))
