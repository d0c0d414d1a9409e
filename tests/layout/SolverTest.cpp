/*
 * Tests the linear constraint solver directly: fixed small systems with known answers, repeated
 * constant edits checked against a fresh solve, and random incremental changes checked against a
 * fresh solver's optimum. Constraints are built from Variables with overloaded operators and may
 * carry a strength. addConstraint returns an id that is false when a required constraint cannot
 * hold, and removeConstraint and setConstant take that id. The constant is the one in the form
 * expression relation 0, so x == 10 has constant −10 and x <= 20 has −20.
 */
#include "platform/layout/Solver.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace layout;

struct Vars {
    Variable x, y, z;
};

// A case's name, the block that builds its system, and the x and y it must reach within 1e-6.
struct SystemCase {
    std::string name;
    std::function<void(Solver&, Vars&)> build;
    double x, y;
};

TEST(Solver, SmallSystemsHaveTheirKnownSolutions) {
    // Strengths of priorities 250 and 750, copied into the lambdas that capture by value and used
    // in the hugging case.
    const double low = strength::fromPriority(250), high = strength::fromPriority(750);
    const std::vector<SystemCase> cases = {
        {"two required equalities", [](Solver& s, Vars& v) {
             // Adding the two gives 2x = 12, so x = 6 and y = 4.
             s.addConstraint(v.x + v.y == 10);
             s.addConstraint(v.x - v.y == 2);
         }, 6, 4},
        {"the stronger of two wishes wins", [](Solver& s, Vars& v) {
             // Strong 20 beats weak 10, and medium 1 beats weak 2.
             s.addConstraint((v.x == 10).withStrength(strength::weak));
             s.addConstraint((v.x == 20).withStrength(strength::strong));
             s.addConstraint((v.y == 1).withStrength(strength::medium));
             s.addConstraint((v.y == 2).withStrength(strength::weak));
         }, 20, 1},
        {"a required lower bound beats a wish", [](Solver& s, Vars& v) {
             // The required bounds hold x at 5 and y at 3, against strong wishes for 0 and 10.
             s.addConstraint(v.x >= 5);
             s.addConstraint((v.x == 0).withStrength(strength::strong));
             s.addConstraint(v.y <= 3);
             s.addConstraint((v.y == 10).withStrength(strength::strong));
         }, 5, 3},
        {"an inequality that holds leaves the wish alone", [](Solver& s, Vars& v) {
             // x at 8 meets x ≥ 5, and y at 4 meets y ≤ 16, so every wish holds.
             s.addConstraint(v.x >= 5);
             s.addConstraint((v.x == 8).withStrength(strength::weak));
             s.addConstraint(v.y <= 2 * v.x);
             s.addConstraint((v.y == 4).withStrength(strength::weak));
         }, 8, 4},
        {"adjacent priorities: the higher one wins", [=](Solver& s, Vars& v) {
             // One priority step apart is enough to decide between two wishes.
             s.addConstraint((v.x == 0).withStrength(strength::fromPriority(750)));
             s.addConstraint((v.x == 10).withStrength(strength::fromPriority(751)));
             s.addConstraint((v.y == 3).withStrength(strength::fromPriority(1)));
             s.addConstraint((v.y == 7).withStrength(strength::fromPriority(2)));
         }, 10, 7},
        {"hugging against compression", [=](Solver& s, Vars& v) {
             // A 100-wide content in a 60 box: compression (high) beats the box's low-priority width.
             s.addConstraint((v.x <= 100).withStrength(low));
             // x ≥ 100 at high strength holds x at 100 over the low + 1 wish for 60. y = 100 / 2 +
             // 1 = 51.
             s.addConstraint((v.x >= 100).withStrength(high));
             s.addConstraint((v.x == 60).withStrength(low + 1));
             s.addConstraint(v.y == v.x / 2 + 1);
         }, 100, 51},
        {"a contradicting required equality is dropped", [](Solver& s, Vars& v) {
             // The rejected constraint's id is false. x stays 1, and y = 2.
             s.addConstraint(v.x == 1);
             EXPECT_FALSE(s.addConstraint(v.x == 2));
             s.addConstraint(v.y == v.x + 1);
         }, 1, 2},
        {"a contradicting required inequality is dropped", [](Solver& s, Vars& v) {
             s.addConstraint(v.x >= 10);
             EXPECT_FALSE(s.addConstraint(v.x <= 5));
             // Once y cancels this is x ≤ 5 again, so it is rejected too.
             EXPECT_FALSE(s.addConstraint(v.x + v.y <= 5 + v.y));
             // x stops at its bound of 10. y is in no kept constraint and reads 0.
             s.addConstraint((v.x == 0).withStrength(strength::weak));
         }, 10, 0},
        {"a repeated required equality is harmless", [](Solver& s, Vars& v) {
             s.addConstraint(v.x + v.y == 10);
             s.addConstraint(v.x == 4);
             // A constraint consistent with the others returns a true id even though it adds
             // nothing new.
             EXPECT_TRUE(s.addConstraint(v.y == 6));
         }, 4, 6},
        {"removing the winner lets the next wish through", [](Solver& s, Vars& v) {
             s.addConstraint((v.x == 20).withStrength(strength::weak));
             ConstraintId strong = s.addConstraint((v.x == 10).withStrength(strength::strong));
             ConstraintId bound = s.addConstraint(v.y >= 50);
             s.addConstraint((v.y == 0).withStrength(strength::medium));
             // With strong gone the weak 20 holds, and with bound gone the medium 0 holds.
             // Removing an id twice fails.
             EXPECT_TRUE(s.removeConstraint(strong));
             EXPECT_TRUE(s.removeConstraint(bound));
             EXPECT_FALSE(s.removeConstraint(bound));
         }, 20, 0},
        {"a changed constant re-solves", [](Solver& s, Vars& v) {
             // After both edits x = 30 and y ≥ 30 + 20 = 50, and the weak wish pulls y down onto
             // that bound.
             ConstraintId left = s.addConstraint(v.x == 10);
             ConstraintId min = s.addConstraint(v.y >= v.x + 5);
             s.addConstraint((v.y == 0).withStrength(strength::weak));
             EXPECT_TRUE(s.setConstant(left, -30));  // x - 30 == 0
             EXPECT_TRUE(s.setConstant(min, -20));   // y - x - 20 >= 0
         }, 30, 50},
        {"a required change that cannot hold is undone", [](Solver& s, Vars& v) {
             s.addConstraint(v.x >= 10);
             ConstraintId max = s.addConstraint(v.x <= 20);
             s.addConstraint((v.x == 15).withStrength(strength::weak));
             EXPECT_FALSE(s.setConstant(max, -5));  // x <= 5
             // The rejected change restores −20, so x rests at the weak 15 and y follows it.
             EXPECT_DOUBLE_EQ(s.constant(max), -20);
             s.addConstraint(v.y == v.x);
         }, 15, 15},
        {"edit variables follow suggestions within bounds", [](Solver& s, Vars& v) {
             // A suggestion within the bounds is taken as is. 150 is clamped by the required x ≤
             // 100, yet suggestValue still returns true, and y = 2 × 100.
             s.addConstraint(v.x <= 100);
             s.addConstraint(v.y == v.x * 2);
             EXPECT_TRUE(s.addEditVariable(v.x, strength::strong));
             EXPECT_TRUE(s.suggestValue(v.x, 50));
             EXPECT_DOUBLE_EQ(s.value(v.x), 50);
             EXPECT_TRUE(s.suggestValue(v.x, 150));
         }, 100, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Solver solver;
        // Each case gets a fresh solver and variables from it.
        Vars v{solver.makeVariable(), solver.makeVariable(), solver.makeVariable()};
        c.build(solver, v);
        EXPECT_NEAR(solver.value(v.x), c.x, 1e-6);
        EXPECT_NEAR(solver.value(v.y), c.y, 1e-6);
    }
}

// Many edits of one constant against the same tableau must agree with a fresh solve each time.
TEST(Solver, RepeatedConstantEditsMatchAFreshSolve) {
    // Builds a chain of eight variables: v0 pinned to top, each next one at least 10 above the
    // last with a weak wish (scaled by its index) for a gap of 15, and v7 at most 200. With top 20
    // every gap is 15 and v7 = 125. With top 130 the minimum gaps already reach 200, so every gap
    // is 10.
    auto build = [](Solver& s, std::vector<Variable>& v, std::vector<ConstraintId>& ids, double top) {
        for (int i = 0; i < 8; ++i) v.push_back(s.makeVariable());
        // The pin's id is kept so the edited solver can move it later.
        ids.push_back(s.addConstraint(v[0] == top));
        for (int i = 1; i < 8; ++i) {
            s.addConstraint(v[i] >= v[i - 1] + 10);
            s.addConstraint((v[i] == v[i - 1] + 15).withStrength(strength::weak * i));
        }
        s.addConstraint(v[7] <= 200);
    };
    Solver edited;
    std::vector<Variable> ev;
    std::vector<ConstraintId> eids;
    build(edited, ev, eids, 0);
    // The sequence jumps up, down and back, and includes 130, where the bound at 200 is exactly
    // met.
    for (double top : {20.0, 130.0, -40.0, 125.0, 0.0}) {
        SCOPED_TRACE(top);
        // The pin v0 == top is stored as v0 − top == 0, so its constant is −top.
        edited.setConstant(eids[0], -top);
        Solver fresh;
        std::vector<Variable> fv;
        std::vector<ConstraintId> fids;
        build(fresh, fv, fids, top);
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(edited.value(ev[i]), fresh.value(fv[i]), 1e-6) << i;
    }
}

// Random adds, removals and constant changes against the same solver must reach the optimum a
// fresh solver finds for the constraints that remain: the weighted violation must match.
TEST(Solver, IncrementalChangesReachTheFreshOptimum) {
    // One live constraint v[a] − k·v[b] + c relation 0, with its strength and the id the
    // incremental solver gave it.
    struct Spec {
        int a, b;
        double k, c;
        Relation relation;
        double strength;
        ConstraintId id;
    };
    // For an equality the violation is |e|. For ≤ it is how far e lies above 0, and for ≥ how far
    // below.
    auto violation = [](const Spec& s, const std::vector<double>& v) {
        double e = v[size_t(s.a)] - s.k * v[size_t(s.b)] + s.c;
        if (s.relation == Relation::equal) return std::abs(e);
        return s.relation == Relation::lessThanOrEqual ? std::max(0.0, e) : std::max(0.0, -e);
    };
    auto expression = [](const std::vector<Variable>& v, const Spec& s) {
        return Expression(v[size_t(s.a)]) - Expression(v[size_t(s.b)]) * s.k + s.c;
    };
    // The fixed seed makes every run draw the same sequence.
    std::mt19937 random(7);
    const int count = 6;
    for (int trial = 0; trial < 150; ++trial) {
        Solver solver;
        std::vector<Variable> vars;
        for (int i = 0; i < count; ++i) vars.push_back(solver.makeVariable());
        // Faint pulls towards zero keep every optimum bounded.
        for (int i = 0; i < count; ++i) solver.addConstraint((vars[size_t(i)] == 0).withStrength(0.001 * (i + 1)));
        std::vector<Spec> live;
        for (int step = 0; step < 30; ++step) {
            const unsigned op = random() % 4;
            // Ops 0 and 1 add, 2 removes and 3 changes a constant. An add is forced while nothing
            // is live.
            if (op <= 1 || live.empty()) {
                // k is 1 two times in three, otherwise 0.5. c is an integer from −20 to 20.
                Spec s{int(random() % count), 0, random() % 3 ? 1.0 : 0.5, double(int(random() % 41) - 20),
                       Relation(random() % 3), 0, {}};
                // b always differs from a: a + 1 + r mod 6 with r from 0 to 4, e.g. a = 5 and r =
                // 4 give 4.
                s.b = (s.a + 1 + int(random() % (count - 1))) % count;
                const unsigned level = random() % 5;
                // Level 0 (one draw in five) is required. Otherwise the strength is 10^(1 +
                // 1.7·level) with up to 0.099 added to the exponent: about 500 at level 1 up to
                // about 6.3e7 at level 4, each level about fifty times the last.
                s.strength = level == 0 ? strength::required : std::pow(10.0, 1 + level * 1.7 + (random() % 100) / 1000.0);
                s.id = solver.addConstraint({expression(vars, s), s.relation, s.strength});
                // Only accepted constraints are tracked.
                if (s.id) live.push_back(s);
            } else if (op == 2) {
                const size_t i = random() % live.size();
                // Every live id was accepted, so its removal must succeed.
                ASSERT_TRUE(solver.removeConstraint(live[i].id));
                live.erase(live.begin() + long(i));
            } else {
                Spec& s = live[random() % live.size()];
                const double c = double(int(random() % 41) - 20);
                // A rejected change leaves the solver's old constant, so the spec keeps its old c.
                if (solver.setConstant(s.id, c)) s.c = c;
            }
            Solver fresh;
            std::vector<Variable> freshVars;
            for (int i = 0; i < count; ++i) freshVars.push_back(fresh.makeVariable());
            for (int i = 0; i < count; ++i) fresh.addConstraint((freshVars[size_t(i)] == 0).withStrength(0.001 * (i + 1)));
            bool sameSet = true;
            // addConstraint comes first in the &&, so every spec is still added after one fails.
            for (const Spec& s : live) sameSet = bool(fresh.addConstraint({expression(freshVars, s), s.relation, s.strength})) && sameSet;
            if (!sameSet) break;  // a different order of adding drops a different required constraint
            std::vector<double> a, b;
            for (int i = 0; i < count; ++i) {
                a.push_back(solver.value(vars[size_t(i)]));
                b.push_back(fresh.value(freshVars[size_t(i)]));
            }
            // The cost is each pull's strength times |value|, plus strength times violation for
            // every non-required constraint. Required ones must instead hold in the incremental
            // solver within 1e-6.
            double costA = 0, costB = 0;
            for (int i = 0; i < count; ++i) {
                costA += 0.001 * (i + 1) * std::abs(a[size_t(i)]);
                costB += 0.001 * (i + 1) * std::abs(b[size_t(i)]);
            }
            for (const Spec& s : live) {
                if (s.strength >= strength::required) {
                    ASSERT_LT(violation(s, a), 1e-6) << "trial " << trial << " step " << step;
                } else {
                    costA += s.strength * violation(s, a);
                    costB += s.strength * violation(s, b);
                }
            }
            // Comparing costs rather than values accepts different solutions that are equally
            // good. The tolerance is 1e-4 absolute up to a cost of 1 and 1e-4 relative above it.
            ASSERT_NEAR(costA, costB, 1e-4 * std::max(1.0, costB)) << "trial " << trial << " step " << step;
        }
    }
}

}  // namespace
