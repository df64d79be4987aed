// [SECTION] the quests
// [SECTION] who says what
// [SECTION] the givers
// [SECTION] what is counted
#include "FreeStory.h"

#include <string>
#include <vector>

#include "CreatureLooks.h"
#include "FreeHorse.h"
#include "HorseFigure.h"
#include "MeshShape.h"
#include "SceneWidgets.h"
#include "StoryParts.h"
#include "freemode/CondtionQuestClient.h"
#include "freemode/GlobalConditionC.h"
#include "freemode/QuestClientEV.h"
#include "freemode/QuestTriggerEV.h"
#include "graphics/Primitives.h"
#include "kit/EventSetting.h"
#include "kit/QuestData.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vec3;
using Quest = FreeStory::Quest;

// [SECTION] the quests -------------------------------------------------------------------------

}  // namespace

std::vector<kit::QuestEntry> FreeStory::Quests() {
    using Item = FreeHorse::Item;
    std::vector<kit::QuestEntry> quests(Quest::kOldJetty + 1);
    quests[Quest::kWolves] = {.questName = "Wolves at the pen",
                              .description = "Drive off three wolves from below the hills",
                              .finishProgress = 3,
                              .rewardCash = 100,
                              .rewardExp = 120,
                              .rewardItemID = {Item::kApple}};
    quests[Quest::kHayBales] = {.questName = "Lost hay bales",
                                .description = "Find the four hay bales blown over the meadow",
                                .finishProgress = 4,
                                .rewardCash = 40,
                                .rewardExp = 60};
    quests[Quest::kBalesToPen] = {.questName = "Hay for the pen",
                                  .description = "Bring the hay to the pen's gate",
                                  .finishProgress = 1,
                                  .rewardCash = 30,
                                  .rewardExp = 40,
                                  .rewardItemID = {Item::kCarrot}};
    quests[Quest::kLostFoal] = {.questName = "The lost foal",
                                .description = "Find your little sister by the east fence",
                                .finishProgress = 1,
                                .rewardCash = 150,
                                .rewardExp = 200};
    quests[Quest::kFoxes] = {.questName = "Foxes by the lake",
                             .description = "Chase off two foxes by the lake",
                             .finishProgress = 2,
                             .rewardCash = 30,
                             .rewardExp = 50};
    quests[Quest::kEggs] = {.questName = "Eggs in the grass",
                            .description = "Find the hen's two eggs",
                            .finishProgress = 2,
                            .rewardCash = 10,
                            .rewardExp = 20};
    quests[Quest::kGoatsBell] = {.questName = "The goat's bell",
                                 .description = "Find the bell the goat lost",
                                 .finishProgress = 1,
                                 .rewardCash = 10,
                                 .rewardExp = 20};
    quests[Quest::kPigsApples] = {.questName = "Apples for the pig",
                                  .description = "Pick up three fallen apples",
                                  .finishProgress = 3,
                                  .rewardCash = 10,
                                  .rewardExp = 20,
                                  .rewardItemID = {Item::kApple}};
    quests[Quest::kCowsCalf] = {.questName = "The cow's calf",
                                .description = "Look for the calf on the far meadow",
                                .finishProgress = 1,
                                .rewardCash = 10,
                                .rewardExp = 20};
    quests[Quest::kDonkeysShoe] = {.questName = "The donkey's shoe",
                                   .description = "Find the shoe the donkey threw",
                                   .finishProgress = 1,
                                   .rewardCash = 10,
                                   .rewardExp = 20};
    quests[Quest::kFriend] = {.questName = "A friend across the lake",
                              .description = "Gather three reed bundles for the old friend's roof",
                              .finishProgress = 3,
                              .rewardCash = 50,
                              .rewardExp = 80};
    quests[Quest::kOldJetty] = {.questName = "The old jetty",
                                .description = "Walk out to the old jetty at the end of the shore",
                                .finishProgress = 1,
                                .rewardCash = 40,
                                .rewardExp = 60,
                                .rewardItemID = {Item::kCarrot}};
    return quests;
}

namespace {

// [SECTION] who says what ----------------------------------------------------------------------

// A quest giver standing alone on its volume.
struct Giver {
    const char* name;
    const char* speaker;
    Vec3 at;
    int quest;
    bool repeatable;
    Talks talks;
};

const Giver kGivers[] = {
    {"HorseMother",
     "Mother",
     {-28, 0, 3},
     Quest::kWolves,
     false,
     {.talking = {{"There you are, my dear."},
                  {"The wolves came down from the hills again,",
                   "sniffing round the pen all night."},
                  {"Drive three of them off, will you?", "Kick hard, and stay out of their jaws."}},
      .ongoing = {{"Three wolves, my dear, then come back to me."}},
      .finish = {{"You did it! The pen is safe tonight.", "Here, take these for your trouble."}},
      .already = {{"The pen is quiet now, thanks to you.",
                   "Your father would like a word, up by the hills."}}}},
    {"Ewe",
     "Ewe",
     {-18, 0, 40},
     Quest::kFoxes,
     false,
     {.talking = {{"Baa... the foxes by the lake again!", "Chase two of them away, please?"}},
      .ongoing = {{"Two foxes, dear horse. By the lake."}},
      .finish = {{"Oh, thank you! Now I can graze in peace."}},
      .already = {{"Baa. All is well for now."}}}},
    {"Hen",
     "Hen",
     {-30, 0, 16},
     Quest::kEggs,
     false,
     {.talking = {{"Cluck! I laid two eggs in the long grass", "and cannot find them."}},
      .ongoing = {{"Two eggs, somewhere by the pen."}},
      .finish = {{"My eggs! Cluck cluck, thank you!"}},
      .already = {{"Cluck. Both eggs are safe in the nest."}}}},
    {"Goat",
     "Goat",
     {-46, 0, 44},
     Quest::kGoatsBell,
     false,
     {.talking = {{"Meh! My bell fell off behind the house."}},
      .ongoing = {{"My bell, my bell... behind the house."}},
      .finish = {{"Ding! That is my bell. Meh, thank you."}},
      .already = {{"Ding, ding. Hear how it rings?"}}}},
    {"Pig",
     "Pig",
     {-14, 0, 26},
     Quest::kPigsApples,
     false,
     {.talking = {{"Oink. The wind shook the apple tree.", "Three apples lie in the grass."}},
      .ongoing = {{"Three apples. Oink. I am hungry."}},
      .finish = {{"Munch, munch. Oink! Have one yourself."}},
      .already = {{"Oink. So full."}}}},
    {"Cow",
     "Cow",
     {6, 0, 40},
     Quest::kCowsCalf,
     true,
     {.talking = {{"Moo. My calf wandered off east.", "Go and see that it is all right?"}},
      .ongoing = {{"Over on the far meadow, to the east."}},
      .finish = {{"It is grazing there? Moo, what a relief."},
                 {"Look in on it again for me, will you?"}},
      .already = {{"Moo. Thank you again."}}}},
    {"Donkey",
     "Donkey",
     {14, 0, -18},
     Quest::kDonkeysShoe,
     false,
     {.talking = {{"Hee-haw! I threw a shoe on the way back.", "It lies south, by the rocks."}},
      .ongoing = {{"My shoe... south, by the rocks. Hee-haw."}},
      .finish = {{"My shoe! Now I can walk straight again."}},
      .already = {{"Hee-haw! Steady on four shoes."}}}},
};

// The old sheepdog's chain: the bales first, then to the pen with them.
constexpr Vec3 kSheepdog{-30, 0, 26};
const Talks kSheepdogTalks[] = {
    {.talking = {{"Woof! The storm blew the hay bales", "all over the meadow."},
                 {"Four of them. Find them, will you?"}},
     .ongoing = {{"Still bales out there. Four in all."}},
     .finish = {{"Good horse! That is all four."}},
     .already = {{"The bales are safe."}}},
    {.talking = {{"Now the pen needs its hay.", "Go to the pen's gate, I will follow."}},
     .ongoing = {{"The pen's gate, south of the stable."}},
     .finish = {{"Woof! The pen is full of hay for the winter."}},
     .already = {{"Woof. Nothing more to do today.", "Go and play."}}},
};

// The horse's father at the foot of the hills: only once the sheepdog's chain is done.
constexpr Vec3 kStallion{-3, 0, 50};
const Pages kStallionRefuses = {
    {"Hm. The old dog still needs a hand with the hay.", "Help him first, then we talk."}};
const Talks kStallionTalks = {
    .talking = {{"You helped the old dog. Well done.", "Now listen: your little sister is lost."},
                {"She was last seen by the east fence,", "looking out at the jungle. Find her."}},
    .ongoing = {{"By the east fence. Hurry."}},
    .finish = {{"You found her! She is home with your mother."},
               {"Our old friend Bramble lives across the lake.",
                "The raft at the shore will carry you over."}},
    .already = {{"Our family is whole again, thanks to you."}}};

// Where the lost foal comes home to, by her mother.
constexpr Vec3 kFoalHome{-27, 0, 7};

// [SECTION] the givers -------------------------------------------------------------------------

void AddFigure(GameObject& who, const std::string& name) {
    static const CreatureLook sheep = CreatureLook::Sheep();
    if (name == "Ewe") {
        sheep.Attach(who);  // on her legs, like the flock
        return;
    }
    constexpr AnimalPaint kPaints[] = {
        {"Hen", {0.95f, 0.92f, 0.85f, 1}, {0.4f, 0.5f, 0.5f}},
        {"Goat", {0.80f, 0.78f, 0.72f, 1}, {0.6f, 0.9f, 1.2f}},
        {"Pig", {0.96f, 0.70f, 0.70f, 1}, {0.8f, 0.8f, 1.4f}},
        {"Cow", {0.30f, 0.25f, 0.22f, 1}, {1.2f, 1.4f, 2.2f}},
        {"Donkey", {0.55f, 0.52f, 0.50f, 1}, {0.9f, 1.3f, 1.8f}},
        {"Sheepdog", {0.25f, 0.20f, 0.18f, 1}, {0.5f, 0.7f, 1.0f}},
    };
    for (const AnimalPaint& paint : kPaints) {
        if (name == paint.name)
            AddPlainFigure(who, paint);
    }
}

void BuildGivers(SceneBuild& build, const WorldLook& look, const engine::TemplateRef& figure,
                 const Speech& box) {
    engine::Engine& engine = build.engine();
    for (const Giver& giver : kGivers) {
        GameObject& who = PlaceCharacter(engine, giver.name, giver.at);
        if (std::string(giver.name) == "HorseMother")
            AttachHorseFigure(who, figure, 1.0f, look.foalCoat);
        else
            AddFigure(who, giver.name);
        AddQuestClient(build, who, giver.speaker, giver.quest, giver.talks, box, true).repeatable =
            giver.repeatable;
    }

    GameObject& dog = PlaceCharacter(engine, "Sheepdog", kSheepdog);
    AddFigure(dog, "Sheepdog");
    dog.AddComponentWith<freemode::QuestTriggerEV>([&](freemode::QuestTriggerEV& chain) {
        const int quests[] = {Quest::kHayBales, Quest::kBalesToPen};
        for (std::size_t i = 0; i < std::size(quests); ++i) {
            GameObject& step = AddChild(dog, "questClients" + std::to_string(i));
            chain.questClients[i] = Handle<freemode::QuestClientEV>(
                AddQuestClient(build, step, "Sheepdog", quests[i], kSheepdogTalks[i], box, false));
        }
    });

    GameObject& father = PlaceCharacter(engine, "OldStallion", kStallion);
    AttachHorseFigure(father, figure, 1.1f, look.coat);
    father.AddComponentWith<freemode::CondtionQuestClient>([&](freemode::CondtionQuestClient& c) {
        c.mustCompleteQuestId = Quest::kBalesToPen;
        c.failConditionEv = Talk(father, "failConditionEv", "Father", kStallionRefuses, box);
        GameObject& pass = AddChild(father, "passConditionClient");
        auto& giver =
            AddQuestClient(build, pass, "Father", Quest::kLostFoal, kStallionTalks, box, false);
        c.passConditionClient = Handle<freemode::QuestClientEV>(giver);
        // Handing in the search brings the foal home: the story variable she waits for.
        giver.finishQuestEvent->gameObject().AddComponentWith<kit::EventSetting>(
            [](kit::EventSetting& s) {
                s.eventType = kit::EventSetting::EventType::SetVariable;
                s.varId = FreeStory::kFoalHomeVar;
                s.value = 1;
            });
    });

    // The lost foal, home by her mother once the variable is set.
    GameObject& foal = engine.CreateObject("LostFoal");
    foal.transform().SetPosition(kFoalHome);
    AttachHorseFigure(foal, FoalFigureTemplate(), 0.6f, look.foalCoat);
    foal.SetActive(false);
    GameObject& home = engine.CreateObject("FoalComesHome");
    home.AddComponentWith<freemode::GlobalConditionC>([&](freemode::GlobalConditionC& g) {
        g.eventId = FreeStory::kFoalHomeVar;
        g.conditionValue = 1;
        g.eventAction = freemode::GlobalConditionC::EvAction::Enable;
        g.targetObject = Handle<GameObject>(foal);
        g.keepUpdate = true;
    });
}

// [SECTION] what is counted --------------------------------------------------------------------

const Counted kCounted[] = {
    {"LostHayBale", Quest::kHayBales, true, {{12, 0, -14}, {20, 0, 6}, {-16, 0, -24}, {24, 0, 24}}},
    {"PenGate", Quest::kBalesToPen, false, {{-26, 0, -16}}},
    {"FoalHideout", Quest::kLostFoal, false, {{38, 0, -28}}},
    {"Egg", Quest::kEggs, true, {{-24, 0, -8}, {-22, 0, -22}}},
    {"GoatBell", Quest::kGoatsBell, true, {{-46, 0, 30}}},
    {"FallenApple", Quest::kPigsApples, true, {{-4, 0, 30}, {-8, 0, 34}, {0, 0, 36}}},
    {"CalfMeadow", Quest::kCowsCalf, false, {{40, 0, 40}}},
    {"LostShoe", Quest::kDonkeysShoe, true, {{16, 0, -34}}},
};

}  // namespace

int FreeStory::KillQuestOf(EnemyKind kind) {
    switch (kind) {
        case EnemyKind::Wolf:
            return Quest::kWolves;
        case EnemyKind::Fox:
            return Quest::kFoxes;
        case EnemyKind::Boar:
            break;
    }
    return 0;
}

void FreeStory::Build(SceneBuild& build, const WorldLook& look, const engine::TemplateRef& figure) {
    const Speech box = BuildStoryCanvas(build);
    BuildGivers(build, look, figure, box);
    BuildCounted(build.engine(), kCounted,
                 {.thing = graphics::Primitives::Box({0.8f, 0.8f, 0.8f}), .paint = look.hay});
}

}  // namespace content
