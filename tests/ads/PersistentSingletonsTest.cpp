// The ad layer's two singletons: the first instance of the run keeps serving across scene
// loads, later duplicates destroy themselves.
#include <gtest/gtest.h>

#include "ads/ManageConsent.h"
#include "ads/MediationManager.h"
#include "ads/VideoAdNetworkManager.h"
#include "engine/Engine.h"
#include "support/SceneRunner.h"

namespace ads {
namespace {

class PersistentSingletons : public SceneTest {
protected:
    // Frames of one fixed step.
    PersistentSingletons() : SceneTest(0.02f) {
        // Both scenes hold the ad objects, as the start-up scene does on every visit.
        for (const char* scene : {"Menu", "Other"}) {
            e.RegisterScene(scene, [scene](engine::Engine& engine) {
                engine.CreateObject(std::string(scene) + "Root");
                engine::GameObject& holder = engine.CreateObject("Ads");
                holder.AddComponent<MediationManager>();
                holder.AddComponent<ManageConsent>();
            });
        }
        e.StartIn("Menu");
    }

    void Load(const char* scene) {
        e.LoadScene(scene);
        RunFrames(1);
    }
};

TEST_F(PersistentSingletons, FirstInstancesServeTheWholeRunAndDuplicatesGo) {
    MediationManager* first = MediationManager::Instance->get();
    ManageConsent* firstConsent = ManageConsent::instance->get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(firstConsent, nullptr);
    for (const char* scene : {"Other", "Menu", "Other"}) {
        Load(scene);
        EXPECT_EQ(MediationManager::Instance->get(), first) << scene;
        EXPECT_EQ(ManageConsent::instance->get(), firstConsent) << scene;
        EXPECT_EQ(e.FindObjectsOfType<MediationManager>().size(), 1u) << scene;
        EXPECT_EQ(e.FindObjectsOfType<ManageConsent>().size(), 1u) << scene;
    }
    // A duplicate's scene goes with the next load: nothing of it was kept by mistake.
    EXPECT_EQ(e.Find("MenuRoot"), nullptr);
    EXPECT_NE(e.Find("OtherRoot"), nullptr);
}

TEST_F(PersistentSingletons, TheSecondNetworkServesFromTheFirstObjectOnly) {
    VideoAdNetworkManager* network = VideoAdNetworkManager::instance->get();
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(&network->gameObject(), &MediationManager::Instance->get()->gameObject());
    for (const char* scene : {"Other", "Menu"}) {
        Load(scene);
        EXPECT_EQ(VideoAdNetworkManager::instance->get(), network) << scene;
        EXPECT_EQ(e.FindObjectsOfType<VideoAdNetworkManager>().size(), 1u) << scene;
    }
}

}  // namespace
}  // namespace ads
