#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EngineTestSupport.h"
#include "skeinworks/client/bindings/DataPath.h"
#include "skeinworks/client/bindings/IPropReceiver.h"
#include "skeinworks/client/bindings/Props.h"
#include "skeinworks/client/data/DataStore.h"
#include "skeinworks/client/data/Platform.h"
#include "skeinworks/client/data/StoreTestSupport.h"

namespace Skein::Testing {

// A view that shows the number at its key: it takes its props when created and listens
// through them, as the game's views do.
class NumberView : public engine::Behaviour, public IPropReceiver {
public:
    explicit NumberView(DataPath viewKey = "$.score") : key(std::move(viewKey)) {}

    const std::shared_ptr<Props>& props() const override { return props_; }
    void SetProps(std::shared_ptr<Props> props) override { props_ = std::move(props); }

    // Where the key leads now.
    std::string Address() const { return props_ ? props_->Key(key) : "(no props)"; }

    DataPath key;
    std::vector<int> shown;  // every value the listener was called with

protected:
    void Awake() override {
        Props::Inject(*this);
        props_->AddListener(key, Callback<int>::Of<&NumberView::Show>(this), true);
    }

private:
    void Show(int value) { shown.push_back(value); }

    std::shared_ptr<Props> props_;
};

// A fresh engine, an empty default store and a recording framework logger per test.
class BindingsTest : public engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ListenerTarget::ResetBatch();
        previousLogger_ = Platform::Instance().logger;
        Platform::Instance().logger = log;
        DataStore::Instance().Clear();
    }
    void TearDown() override {
        DataStore::Instance().Clear();
        Platform::Instance().logger = previousLogger_;
        EngineTest::TearDown();
    }

    DataStore& store = DataStore::Instance();
    std::shared_ptr<RecordingLogger> log = std::make_shared<RecordingLogger>();

private:
    std::shared_ptr<ISkeinLogger> previousLogger_;
};

}  // namespace Skein::Testing
