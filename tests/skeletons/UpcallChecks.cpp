/*
 * Records each upcall and answers it from the fixtures. Constructing an UpcallChecks logs the
 * operation, so a call is noted even when a later comparison rejects it; the operation name then
 * prefixes every fixture path.
 */
#include "UpcallChecks.h"

void
CallLog::called (const std::string &operation)
{
  std::lock_guard<std::mutex> guard (this->lock_);
  this->operations_.push_back (operation);
}

void
CallLog::differs (const std::string &what)
{
  std::lock_guard<std::mutex> guard (this->lock_);
  this->differences_.push_back (what);
}

void
CallLog::clear ()
{
  std::lock_guard<std::mutex> guard (this->lock_);
  this->operations_.clear ();
  this->differences_.clear ();
}

std::vector<std::string>
CallLog::operations () const
{
  std::lock_guard<std::mutex> guard (this->lock_);
  // The copy is made before the guard releases the lock, so the caller can read it while servants
  // go on logging.
  return this->operations_;
}

std::vector<std::string>
CallLog::differences () const
{
  std::lock_guard<std::mutex> guard (this->lock_);
  return this->differences_;
}

UpcallChecks::UpcallChecks (CallLog &log, const char *operation)
  : log_ (log), operation_ (operation)
{
  this->log_.called (this->operation_);
}

CORBA::Long
UpcallChecks::out_long (const char *param) const
{
  return peer_fixture::fixture_long (this->path ("out", param));
}

char *
UpcallChecks::out_string (const char *param) const
{
  // The fixture is a temporary, so the caller gets its own copy, to be freed with
  // CORBA::string_free.
  return CORBA::string_dup (peer_fixture::fixture_string (this->path ("out", param)).c_str ());
}

CORBA::Long
UpcallChecks::result () const
{
  return peer_fixture::fixture_long (this->operation_ + ".result");
}

std::string
UpcallChecks::path (const char *direction, const char *param) const
{
  // For example, "login", "in" and "opInfo" give "login.in.opInfo".
  return this->operation_ + "." + direction + "." + param;
}

void
UpcallChecks::reject (const fixture_values::Difference &d) const
{
  // Logged before the throw, which ends the upcall; d.path can name a field deep inside the
  // parameter.
  this->log_.differs (d.path + ": " + d.detail);
  throw CORBA::BAD_PARAM (peer_fixture::mismatch_minor (d.path), CORBA::COMPLETED_NO);
}
