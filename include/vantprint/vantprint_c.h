/* The report component for hosts in other languages: a plain C interface over cVantrelReports.
 * Every call returns a status code; on failure the handle keeps a message that names what failed
 * (vantprint_last_error). No exception crosses this boundary. Messages for the user go to
 * standard error; questions are answered "no". One caller at a time per handle. */
#ifndef VANTPRINT_VANTPRINT_C_H
#define VANTPRINT_VANTPRINT_C_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct vantprint_component vantprint_component;

enum vantprint_status {
  VANTPRINT_OK = 0,
  VANTPRINT_INVALID_ARGUMENT = 1, /* a null handle or text, or a call out of order */
  VANTPRINT_DATABASE_ERROR = 2,   /* the project or a table could not be opened or read */
  VANTPRINT_FAILED = 3            /* any other failure; see vantprint_last_error */
};

/* A new component, or NULL when there is no memory. settings_path: the settings store file, or
 * NULL for the user's own. */
vantprint_component* vantprint_create(const char* settings_path);

/* Opens the project file read-only and hands it to the component. user_path: the folder of the
 * user's reports database; tmp_path: a folder for work files (NULL: the system's). */
int vantprint_set_pointers(vantprint_component* component, const char* project_path,
                           const char* user_path, const char* tmp_path);

/* The value of a shoot-day variable for the day whose separator strip has this SEQ_NUM, as a
 * UTF-8 text that the caller releases with vantprint_free_string. */
int vantprint_get_callsheet_variable(vantprint_component* component, const char* item_name,
                                     float strip_seq, char** value);

/* Runs a launch code behind the progress window; *succeeded is 1 when the job reported success
 * ("Y" in launch record 1), else 0. Arguments may be NULL (empty). */
int vantprint_launch(vantprint_component* component, int code, const char* arg1, const char* arg2,
                     const char* arg3, const char* arg4, int* succeeded);

/* The number of reports the report selection dialog lists in a display mode (0 all, 1 call sheet
 * and schedule, 2 strip board, 3 budget, 4 production report, 5 calendar). No project needed. */
int vantprint_report_count(vantprint_component* component, int display_mode, int* count);

/* The name of the index-th report (from 0) of a display mode, in the dialog's order, as a UTF-8
 * text that the caller releases with vantprint_free_string. */
int vantprint_report_name(vantprint_component* component, int display_mode, int index, char** name);

/* Prints one report into a file as the report selection dialog would: report is a name or key the
 * dialog lists in display_mode; day is NULL or "" (the dialog's choice), "N" (the N-th day of the
 * report's day list), "yyyy-mm-dd" (the day of that date) or "all"; settings is NULL or a
 * NULL-terminated array of "NAME=VALUE" texts naming the report's options by the captions the
 * dialog shows or the controls' designer names (a list takes an entry's text or "#index", a check
 * box 0 or 1, an option group the caption of one of its buttons, an option button named by its
 * designer name 1, a text box its text); create_document 1 also keeps the document in the
 * report directory; output_path's extension picks the format (.pdf, .png one file per page,
 * .svg, .json; .xlsx or .csv for the tables of a tabular report, .ics for the shooting days of
 * the one-line schedule, the calendar and the call sheet; a report without that form is
 * VANTPRINT_FAILED, naming it, and writes nothing). *pages is the number of pages printed, or 0
 * when the run stopped with a message (then vantprint_last_error gives it and the status is still
 * VANTPRINT_OK). An unknown report, control or value is VANTPRINT_INVALID_ARGUMENT. */
int vantprint_print_report(vantprint_component* component, const char* report, int display_mode,
                           const char* day, const char* const* settings, int create_document,
                           const char* output_path, int* pages);

/* The message of the last failure on this handle; "" after a success. Valid until the next call. */
const char* vantprint_last_error(const vantprint_component* component);

void vantprint_free_string(char* text);

/* Releases the component and everything it holds. NULL is allowed. */
void vantprint_free(vantprint_component* component);

#ifdef __cplusplus
}
#endif

#endif
