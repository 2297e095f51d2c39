/*
 * Wraps po_file_read so that a fatal error comes back to the caller as NULL. The library's
 * handlers take no context argument, so the callback, its context and the jump target are kept in
 * thread-local storage, filled before the library is entered. Each handler passes the problem on
 * first and jumps only after that, since nothing behind the longjmp would run.
 */
#include "PoGuard.h"

#include <setjmp.h>

/* The guarded call in progress on this thread. */
static _Thread_local struct {
    jmp_buf escape;
    kavrin_po_report report;
    void* context;
} guard;

static void on_error(int severity, po_message_t message, const char* filename, size_t lineno, size_t column,
                     int multiline_p, const char* message_text)
{
    (void)message;
    (void)column;
    (void)multiline_p;
    guard.report(guard.context, severity, filename, lineno, message_text);
    if (severity == PO_SEVERITY_FATAL_ERROR)
        longjmp(guard.escape, 1);
}

static void on_error2(int severity, po_message_t message1, const char* filename1, size_t lineno1,
                      size_t column1, int multiline_p1, const char* message_text1, po_message_t message2,
                      const char* filename2, size_t lineno2, size_t column2, int multiline_p2,
                      const char* message_text2)
{
    (void)message1;
    (void)column1;
    (void)multiline_p1;
    (void)message2;
    (void)column2;
    (void)multiline_p2;
    /* Both halves belong to one problem: only the second may end the call. */
    guard.report(guard.context, severity == PO_SEVERITY_FATAL_ERROR ? PO_SEVERITY_ERROR : severity, filename1,
                 lineno1, message_text1);
    on_error(severity, message2, filename2, lineno2, column2, multiline_p2, message_text2);
}

static const struct po_xerror_handler handler = {on_error, on_error2};

po_file_t kavrin_po_file_read(const char* filename, kavrin_po_report report, void* context)
{
    guard.report = report;
    guard.context = context;
    /* Returns 0 when the jump target is set and 1 when on_error jumps back. The jump happens while
       po_file_read is running, so this function's frame is still alive, as longjmp requires. */
    if (setjmp(guard.escape) != 0)
        return NULL;
    return po_file_read(filename, &handler);
}
