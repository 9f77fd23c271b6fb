/* A small host of the C interface: opens a project, lists the reports of a display mode and
 * prints one of them into a file.
 *
 *   print_report PROJECT USER_PATH REPORT OUTPUT [DAY] [CONTROL=VALUE ...]
 *
 * Prints the list of reports (display mode 0), then "REPORT: N pages" and exits 0, or the message
 * that stopped the run and exits 1. */
#include <stdio.h>
#include <stdlib.h>

#include "vantprint/vantprint_c.h"

static int fail(vantprint_component* component, const char* what) {
  fprintf(stderr, "%s: %s\n", what, vantprint_last_error(component));
  vantprint_free(component);
  return 1;
}

int main(int argc, char** argv) {
  if (argc < 5) {
    fprintf(stderr, "usage: %s PROJECT USER_PATH REPORT OUTPUT [DAY] [CONTROL=VALUE ...]\n",
            argv[0]);
    return 2;
  }
  vantprint_component* component = vantprint_create(getenv("VANTPRINT_SETTINGS"));
  if (!component) return 1;
  if (vantprint_set_pointers(component, argv[1], argv[2], NULL) != VANTPRINT_OK)
    return fail(component, "open");

  int count = 0;
  if (vantprint_report_count(component, 0, &count) != VANTPRINT_OK)
    return fail(component, "reports");
  for (int i = 0; i < count; ++i) {
    char* name = NULL;
    if (vantprint_report_name(component, 0, i, &name) != VANTPRINT_OK)
      return fail(component, "reports");
    printf("%s\n", name);
    vantprint_free_string(name);
  }

  const char* day = argc > 5 ? argv[5] : NULL;
  /* argv ends with a NULL, so the settings after the day form a NULL-terminated array. */
  const char* const* settings = argc > 6 ? (const char* const*)&argv[6] : NULL;
  int pages = 0;
  if (vantprint_print_report(component, argv[3], 0, day, settings, 0, argv[4], &pages) !=
      VANTPRINT_OK)
    return fail(component, "print");
  if (pages == 0) {
    fprintf(stderr, "%s\n", vantprint_last_error(component));
    vantprint_free(component);
    return 1;
  }
  printf("%s: %d pages\n", argv[3], pages);
  vantprint_free(component);
  return 0;
}
