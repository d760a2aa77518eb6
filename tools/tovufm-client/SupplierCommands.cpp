// The push channel's supplier: fetch it and shake hands with it.
#include "Commands.h"

namespace client
{
  namespace
  {

    void run_supplier (Context &ctx)
    {
      if (!ctx.args.positional.empty ())
        throw UsageError ("supplier takes no arguments ('" + ctx.args.positional[0] + "')");
      // The _var owns the reference that out() receives and releases it on every way out,
      // exceptions included.
      Tovufm::AlarmSupplier_var supplier;
      call (ctx, "getAlarmSupplier",
            [&] { return ctx.manager ()->getAlarmSupplier (ctx.op, supplier.out ()); });
      Value &doc = ctx.report.json ();
      // A nil reference is reported as a result, not as an error. It has to be caught here because
      // the handshake below would be invoked on it.
      if (CORBA::is_nil (supplier.in ()))
        {
          // A default Value is JSON null, so the member is present even without a supplier.
          doc.set ("supplier", Value ());
          ctx.report.line ("supplier: nil (no handshake)");
          return;
        }
      calling ("object_to_string");
      // The String_var frees the string that the ORB allocated.
      CORBA::String_var ior = ctx.orb ()->object_to_string (supplier.in ());
      doc.set ("supplier", ior.in ());
      ctx.report.line (std::string ("supplier: ") + ior.in ());
      calling ("shakeHandWithSupplier");
      // An exception from here skips the "ok" below, but the reference has already been put into
      // the report.
      supplier->shakeHandWithSupplier ();
      doc.set ("shakeHandWithSupplier", "ok");
      ctx.report.line ("shakeHandWithSupplier: ok");
    }

  } // namespace

  void add_supplier_commands (std::vector<Command> &out)
  {
    out.push_back (
      { "supplier",
        "",
        "get the alarm supplier and shake hands with it",
        "Calls getAlarmSupplier, prints the supplier's reference and calls shakeHandWithSupplier\n"
        "on it.",
        {},
        SessionUse::job,
        run_supplier });
  }

} // namespace client
