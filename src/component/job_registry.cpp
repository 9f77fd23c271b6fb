/*
 * Keeps the map from launch codes to jobs and runs them. Register refuses code 10 and any code
 * that already has a job. RunLaunchProcedure holds a read scope on the project for as long as the
 * job runs.
 */
#include "component/job_registry.h"

#include <optional>
#include <stdexcept>

#include "component/component.h"
#include "data/database.h"

namespace vantprint {

void JobRegistry::Register(std::int16_t code, Job job) {
  // The launcher answers code 10 before it looks for a job, so a job registered for 10 could never
  // run.
  if (code == launch_code::kPaginateScript || jobs_.count(code)) {
    throw std::logic_error("Launch code " + std::to_string(code) + " already has a job");
  }
  jobs_.emplace(code, std::move(job));
}

const Job* JobRegistry::Find(std::int16_t code) const {
  auto found = jobs_.find(code);
  return found == jobs_.end() ? nullptr : &found->second;
}

bool RunLaunchProcedure(Component& c, std::int16_t code, const std::string& arg1,
                        const std::string& arg2, const std::string& arg3, const std::string& arg4) {
  if (code == launch_code::kPaginateScript) return true;
  const Job* job = c.jobs.Find(code);
  // A registered but empty std::function counts as no job and answers false, the same as an
  // unknown code.
  if (!job || !*job) return false;
  // The whole run reads one consistent state of the project while the host may be editing it.
  std::optional<ReadScope> read;
  // The scope is taken only when a project is open, and it ends when the function returns after
  // the job.
  if (c.prjDatabase) read.emplace(*c.prjDatabase);
  return (*job)(c, LaunchArguments{arg1, arg2, arg3, arg4});
}

}  // namespace vantprint
