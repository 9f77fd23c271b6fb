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

/* The message of the last failure on this handle; "" after a success. Valid until the next call. */
const char* vantprint_last_error(const vantprint_component* component);

void vantprint_free_string(char* text);

/* Releases the component and everything it holds. NULL is allowed. */
void vantprint_free(vantprint_component* component);

#ifdef __cplusplus
}
#endif

#endif
