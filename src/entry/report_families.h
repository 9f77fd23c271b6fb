// The one place where the report families are listed.
#pragma once

namespace vantprint {

class JobRegistry;

// Fills a registry with the jobs and services of every report family built so far, the print
// dialog and the recording viewer.
void RegisterReportFamilies(JobRegistry& registry);

}  // namespace vantprint
