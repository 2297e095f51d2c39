#ifndef KAVRIN_PO_GUARD_H
#define KAVRIN_PO_GUARD_H

/* libgettextpo reports problems through an error handler that must not
   return on a fatal error (the library would go on with broken state, or
   exit). This call gives it a handler that hands every problem to `report`
   and, on a fatal one, jumps back out of the library, so that a malformed
   file ends the call, never the test or the fuzz target. `report` must
   return normally. Only one guarded call runs at a time per thread. */

#include <gettext-po.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*kavrin_po_report)(void* context, int severity, const char* filename, size_t line,
                                 const char* text);

/* po_file_read; NULL after a fatal error. */
po_file_t kavrin_po_file_read(const char* filename, kavrin_po_report report, void* context);

#ifdef __cplusplus
}
#endif

#endif
