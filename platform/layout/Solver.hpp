#pragma once

#include "platform/layout/SymbolMap.hpp"

#include <cstdint>
#include <vector>

// An incremental simplex solver for linear equalities and inequalities with strengths: required
// constraints always hold; the others are met as well as their weighted errors allow.
namespace layout {

// An unknown of one solver. Its value is read back from the solver that made it.
class Variable {
public:
    Variable() = default;
    bool isValid() const { return id_ != 0; }
    uint32_t id() const { return id_; }
    bool same(Variable other) const { return id_ == other.id_; }

private:
    friend class Solver;
    explicit Variable(uint32_t id) : id_(id) {}
    uint32_t id_ = 0;
};

struct Term {
    Variable variable;
    double coefficient = 1;
};

// Σ coefficient·variable + constant.
struct Expression {
    std::vector<Term> terms;
    double constant = 0;

    Expression() = default;
    Expression(double value) : constant(value) {}
    Expression(Variable variable, double coefficient = 1) : terms{{variable, coefficient}} {}
};

Expression operator*(Variable v, double k);
Expression operator*(double k, Variable v);
Expression operator*(Expression e, double k);
Expression operator*(double k, Expression e);
Expression operator/(Expression e, double k);
Expression operator+(Expression a, const Expression& b);
Expression operator-(Expression a, const Expression& b);
Expression operator-(Expression e);

enum class Relation { lessThanOrEqual, equal, greaterThanOrEqual };

// Weights of the non-required strengths. Priorities of 1…999 map onto a geometric scale, so a
// higher priority always outweighs a lower one in a one-to-one conflict; 1000 is required.
namespace strength {
inline constexpr double required = 1e30;
inline constexpr double strong = 1e6;
inline constexpr double medium = 1e3;
inline constexpr double weak = 1;
double fromPriority(double priority);
}  // namespace strength

// expression ⋈ 0.
struct LinearConstraint {
    Expression expression;
    Relation relation = Relation::equal;
    double strength = strength::required;

    LinearConstraint withStrength(double s) const {
        LinearConstraint c = *this;
        c.strength = s;
        return c;
    }
};

LinearConstraint operator==(const Expression& a, const Expression& b);
LinearConstraint operator<=(const Expression& a, const Expression& b);
LinearConstraint operator>=(const Expression& a, const Expression& b);

// A constraint added to a solver; the zero handle means none.
struct ConstraintId {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const ConstraintId&) const = default;
};

class Solver {
public:
    Solver();
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    Variable makeVariable();
    // Forgets a variable that no constraint names any more.
    void releaseVariable(Variable variable);
    // The value in the current solution (0 for a variable nothing determines).
    double value(Variable variable) const;

    // Adds and re-solves. A required constraint that contradicts the required ones already held
    // is not added: the result is the zero handle and the solver is as it was.
    ConstraintId addConstraint(const LinearConstraint& constraint);
    // Removes and re-solves; false when the handle is unknown.
    bool removeConstraint(ConstraintId id);
    bool hasConstraint(ConstraintId id) const;
    // Replaces the constant term of the constraint's expression and re-solves from the current
    // solution without rebuilding. When a required constraint can no longer be met the old constant
    // is restored and the result is false.
    bool setConstant(ConstraintId id, double constant);
    double constant(ConstraintId id) const;

    // Edit variables: a constraint `variable == value` of the given strength whose value is suggested.
    bool addEditVariable(Variable variable, double strength);
    bool removeEditVariable(Variable variable);
    bool hasEditVariable(Variable variable) const;
    bool suggestValue(Variable variable, double value);

    size_t constraintCount() const { return records_.size(); }
    size_t rowCount() const { return rows_.size(); }

private:
    struct Cell {
        uint32_t symbol;
        double coefficient;
    };
    struct Row {
        std::vector<Cell> cells;  // sorted by symbol
        double constant = 0;
    };
    struct Record {
        uint32_t marker = 0;
        uint32_t other = 0;
        double markerCoefficient = 0;  // of the marker in the constraint's own row, before any pivot
        double otherCoefficient = 0;
        double constant = 0;
        double strength = 0;
    };
    using Column = std::vector<uint32_t>;  // basic symbols of the rows holding a symbol

    // The objective holds an error term for every non-required constraint, so it is far longer
    // than any row: hashed cells make a substitution cost the substituted row's length, and the
    // symbols that may have gone negative are listed so a pivot need not scan it all.
    struct Objective {
        SymbolMap<double> cells;
        double constant = 0;
        std::vector<uint32_t> candidates;

        double coefficient(uint32_t symbol) const {
            const double* k = cells.find(symbol);
            return k ? *k : 0;
        }
        void add(uint32_t symbol, double k);
        void addRow(const Row& row, double k, uint32_t skip);
        void remove(uint32_t symbol) { cells.erase(symbol); }
        // A symbol whose pivoting in lowers the objective (the lowest such id), or 0 when optimal.
        uint32_t entering();
    };

    uint32_t newSymbol(unsigned kind);
    Row createRow(const LinearConstraint& constraint, Record& record);
    uint32_t chooseSubject(const Row& row, const Record& record) const;
    bool addWithArtificialVariable(const Row& row);
    void optimize();
    bool optimizeArtificial();
    bool dualOptimize();
    void pivot(uint32_t leaving, uint32_t entering);
    uint32_t leavingRowFor(uint32_t entering, double direction) const;
    uint32_t markerLeavingRow(uint32_t marker) const;
    void substitute(uint32_t symbol, const Row& row);
    void applyConstantChange(const Record& record, double delta);
    void removeMarkerEffects(uint32_t marker, double strength);

    void insertRow(uint32_t basic, Row&& row);
    Row takeRow(uint32_t basic);
    // row := row (without `skip`) + k·other, keeping the column index of `basic` (0: a row outside the tableau).
    void merge(Row& row, uint32_t basic, const Row& other, double k, uint32_t skip);
    void addColumnEntry(uint32_t symbol, uint32_t basic);
    void removeColumnEntry(uint32_t symbol, uint32_t basic);

    static double coefficient(const Row& row, uint32_t symbol);
    static void addCell(Row& row, uint32_t symbol, double k);
    static bool removeCell(Row& row, uint32_t symbol);
    static void solveFor(Row& row, uint32_t symbol);
    static void solveFor(Row& row, uint32_t lhs, uint32_t rhs);

    uint32_t nextSymbol_ = 1;
    uint32_t nextConstraint_ = 1;
    SymbolMap<Row> rows_;
    SymbolMap<Column> columns_;
    SymbolMap<Record> records_;
    SymbolMap<ConstraintId> edits_;
    Objective objective_;
    Row artificial_;
    bool artificialActive_ = false;
    std::vector<uint32_t> infeasible_;
    std::vector<Cell> scratch_;
};

}  // namespace layout
