// expect CONDITION ... and wait-until CONDITION ... [TIMEOUT], made from the condition table.
#include <fmt/format.h>

#include "Condition.h"
#include "CoreSteps.h"
#include "ScriptPlayer.h"

namespace frontend::headless {

namespace {

// Tests once, without running a frame. The lambda owns a copy of the test because the Condition
// belongs to a list that is gone once AddConditionSteps returns.
StepKind ExpectStep(const Condition& condition) {
    return {"expect " + condition.name,
            condition.args,
            [test = condition.test](ScriptPlayer& player, const StepArgs& args) {
                const Check check = test(player.engine(), args);
                return check.holds ? StepResult::Pass() : StepResult::Fail(check.seen);
            },
            {}};
}

StepKind WaitUntilStep(const Condition& condition) {
    std::vector<ArgShape> shapes = condition.args;
    shapes.push_back(Arg::Optional(Arg::Seconds("TIMEOUT")));
    // The optional timeout follows the condition's own arguments, so its index is their count: 1
    // for "scene NAME", 2 for "fill NAME VALUE".
    const std::size_t timeoutIndex = condition.args.size();
    return {
        "wait-until " + condition.name,
        std::move(shapes),
        [test = condition.test, timeoutIndex](ScriptPlayer& player, const StepArgs& args) {
            const double timeout = args.NumberOr(timeoutIndex, kDefaultTimeout);
            Check last;
            const bool held = player.RunUntil(
                [&] {
                    // Kept outside the predicate so that a timeout can report what the latest test
                    // saw.
                    last = test(player.engine(), args);
                    return last.holds;
                },
                timeout);
            if (held)
                return StepResult::Pass();
            return StepResult::Fail(fmt::format("still not so after {} s: {}", timeout, last.seen));
        },
        {}};
}

}  // namespace

// Makes both kinds of step from one list, so a new condition needs only a table entry; wait-until
// is added for waitable ones alone.
void AddConditionSteps(StepTable& table) {
    std::vector<Condition> conditions = CoreConditions();
    for (Condition& condition : AdConditions())
        conditions.push_back(std::move(condition));
    for (const Condition& condition : conditions) {
        table.Add(ExpectStep(condition));
        if (condition.waitable)
            table.Add(WaitUntilStep(condition));
    }
}

}  // namespace frontend::headless
