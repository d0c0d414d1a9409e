#pragma once

#include "Quelvo/Commons/Fatal.hpp"
#include "Quelvo/Extensions/Reusable/DataSource/DataProvider.hpp"

#include <functional>
#include <memory>
#include <utility>

namespace quelvo {

// What the table and collection sources share: the provider, and the state for asking the next
// page when the last item comes into view. The owner of `loadMore` resets `isFetching` once the
// page has arrived (or failed) and sets `isReachedLastItem` when the list is complete; until then
// no further page is asked.
template <typename T>
class DataSource {
public:
    DataSource() = delete;
    explicit DataSource(std::shared_ptr<DataProvider<T>> dataProvider) : dataProvider_(std::move(dataProvider)) {
        requireProvider();
    }
    virtual ~DataSource() = default;

    virtual const std::shared_ptr<DataProvider<T>>& dataProvider() const { return dataProvider_; }
    virtual void setDataProvider(std::shared_ptr<DataProvider<T>> dataProvider) {
        dataProvider_ = std::move(dataProvider);
        requireProvider();
    }

    // Asks the owner for the next page.
    std::function<void()> loadMore;
    // Run after every assignment to the matching flag, also when its value does not change.
    std::function<void()> onChangeReachedLastItem;
    std::function<void()> onFetching;

    virtual bool isReachedLastItem() const { return isReachedLastItem_; }
    virtual void setIsReachedLastItem(bool reached) {
        isReachedLastItem_ = reached;
        run(onChangeReachedLastItem);
    }
    virtual bool isFetching() const { return isFetching_; }
    virtual void setIsFetching(bool fetching) {
        isFetching_ = fetching;
        run(onFetching);
    }

    // Called as the item at `index` is about to be shown: the last item held asks the next page,
    // unless one is being fetched, the list is complete or nobody listens. An empty list has no
    // last item.
    virtual void loadMoreIfNeeded(int index) {
        if (isFetching() || isReachedLastItem() || !loadMore || index < 0) return;
        const auto count = static_cast<long long>(dataProvider()->data().size());
        if (index != count - 1) return;
        setIsFetching(true);
        run(loadMore);
    }

private:
    void requireProvider() const {
        if (!dataProvider_) fatal("A data source needs a data provider");
    }
    // A copy, so a callback that replaces itself finishes safely.
    static void run(const std::function<void()>& callback) {
        if (auto call = callback) call();
    }

    std::shared_ptr<DataProvider<T>> dataProvider_;
    bool isReachedLastItem_ = false;
    bool isFetching_ = false;
};

}  // namespace quelvo
