// Found by fuzzing: every distinct bad template was remembered (to log it once) without bound, so
// formatting many different bad texts grew memory until the process died.
#include "data/KTTools.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

namespace {

TEST(TemplateReportTest, RememberingBadTemplatesStaysBounded) {
    plume::test::EngineHarness harness;
    for (int i = 0; i < 5000; ++i) {
        const std::string bad = "broken %s template " + std::to_string(i);
        EXPECT_EQ(KTTools::getFormattedString(bad.c_str(), i), bad);
    }
    EXPECT_LE(harness.logCount("does not match its arguments"), 256u);
    EXPECT_EQ(harness.logCount("further ones are not logged"), 1u);
}

} // namespace
