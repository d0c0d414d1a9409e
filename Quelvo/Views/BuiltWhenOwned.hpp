#pragma once

namespace quelvo {

// For views built in code whose set-up adds subviews or hands out weak handles to the view, which
// a view under construction cannot do: the set-up (build) runs once, as soon as the view is owned,
// on the first use of one of its parts (each accessor calls buildIfNeeded) or when it enters a tree.
// A view made from an archive that builds nothing calls skipBuilding.
template <typename Base>
class BuiltWhenOwned : public Base {
public:
    using Base::Base;

    void didMoveToSuperview() override {
        Base::didMoveToSuperview();
        buildIfNeeded();
    }

protected:
    virtual void build() = 0;

    void buildIfNeeded() {
        if (built_ || this->weak_from_this().expired()) return;
        built_ = true;
        build();
    }
    void skipBuilding() { built_ = true; }

private:
    bool built_ = false;
};

}  // namespace quelvo
