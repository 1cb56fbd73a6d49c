// Reads and writes save-shaped object graphs with the runtime's own binary formatter, so that our
// encoder and decoder are checked against an implementation we did not write.
//
//   SaveShape write FILE   writes the reference save graph to FILE and prints it
//   SaveShape read FILE    reads FILE and prints what it holds
//
// The printout is a canonical text: keys and fields sorted by ordinal, floats as their bit patterns,
// collections by their items. The C++ test prints its own value model the same way and compares.
//
// Type names: the record classes below carry the same full names as the game's records ("Outer+Inner"
// for nested types), and the test compiles this program into an assembly named Meadowpaw, the library
// name our encoder records for them. So no binder is needed either way: the formatter finds our types
// in this assembly, and what it writes names them exactly as our decoder expects.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public class FamilyManager {
    public enum GenderType { Male = 0, Female = 1 }
    public enum FamilyMemberRole { FirstStageChild = 0, SecondStageChild = 1, ThirdStageChild = 2, Spouse = 3 }

    [Serializable]
    public class FamilyMemberData {
        public string name;
        public FamilyMemberRole role;
        public GenderType genderType;
        public float experience;
        public float thirst;
        public string curNeed;
    }
}

public class SkinManager {
    public enum SkinId { Abyssinian = 0, Alien = 1, Simple = 9, Scottish = 11 }
}

public enum JoystickType { Mobile = 0, Static = 1 }

[Serializable]
public class CoinsData {
    public int coinsCount;
    public int coinsHash;
}

public class VegetableManager {
    public enum VegetableType { Beet = 0, Carrot = 1, Pumpkin = 2, Turnip = 3 }

    [Serializable]
    public class VegetableParams {
        public VegetableType type;
        public float growthTime;
        public int cost;
    }

    [Serializable]
    public class VegetableData {
        public VegetableParams vegetableParams;
        public VegetableType type;
        public int vegetableId;
        public int gardenId;
        public bool isPlanted;
        public float curGrowthTime;
    }
}

public class QuestCategory {
    [Serializable]
    public class SaveData {
        public string categoryName;
    }
}

public class StandartQuestCategory {
    [Serializable]
    public class SaveData : QuestCategory.SaveData {
        public int сurPriority;
    }
}

public class PlantingQuestCategory {
    [Serializable]
    public class SaveData : StandartQuestCategory.SaveData {
        public long completePlantQuestTime;
    }
}

static class SaveShape {
    static Dictionary<string, object> Members(params object[] pairs)
    {
        var map = new Dictionary<string, object>();
        for (int i = 0; i < pairs.Length; i += 2)
            map.Add((string)pairs[i], pairs[i + 1]);
        return map;
    }

    static Dictionary<string, object> BuildSave()
    {
        var carrot = new VegetableManager.VegetableParams { type = VegetableManager.VegetableType.Carrot, growthTime = 90.5f, cost = 15 };
        var root = new Dictionary<string, object>();
        root.Add("AchievementsManager", Members(
            "ValueToGoldenFeverAchievement", (byte)250,
            "ValueToSpenderAchievement", -7,
            "ValueToCrossAchievement", 0.1f));
        root.Add("AdsManager", Members(
            "rewardedAdShowedTime", 63900000000L,
            "skippableAdTimerLaunched", true,
            "skippableAdTimer", -0.0f));
        root.Add("DebugManager", Members("CoinsAcquiredByTime", BuildQueue()));
        root.Add("FamilyManager", Members(
            "familySatiety", float.NaN,
            "family", new List<FamilyManager.FamilyMemberData> {
                new FamilyManager.FamilyMemberData { name = "Мурка", role = FamilyManager.FamilyMemberRole.Spouse,
                    genderType = FamilyManager.GenderType.Female, experience = 12.25f, thirst = 100f, curNeed = null },
                new FamilyManager.FamilyMemberData { name = "", role = FamilyManager.FamilyMemberRole.FirstStageChild,
                    genderType = FamilyManager.GenderType.Male, experience = 0f, thirst = float.PositiveInfinity, curNeed = "Apple" },
            }));
        root.Add("FarmResidentManager", Members("lastNeeds", new List<string> { "Egg", "Fox", null }));
        root.Add("LeaderboardsManager", Members("ValueToCoinsFound", long.MinValue));
        root.Add("PlayerManager", Members(
            "healthCurrent", 87.5f,
            "isSleeping", false,
            "level", int.MaxValue,
            "curCoins", new CoinsData { coinsCount = 1234, coinsHash = -559038737 },
            "gender", FamilyManager.GenderType.Female,
            "lastCoinSpawnTime", -1L));
        root.Add("QuestManager", Members(
            "questCategoriesData", new List<QuestCategory.SaveData> {
                new QuestCategory.SaveData { categoryName = "Important" },
                new StandartQuestCategory.SaveData { categoryName = "Hunting", сurPriority = 3 },
                new PlantingQuestCategory.SaveData { categoryName = "Planting", сurPriority = 0, completePlantQuestTime = long.MinValue },
            },
            "passedStartQuests", new List<string>()));
        root.Add("SettingsManager", Members(
            "curJoystickType", JoystickType.Static,
            "language", "Russian",
            "sensitivity", 1f));
        root.Add("SkinManager", Members(
            "currentSkinIndex", 3,
            "skinsPurchaseState", new List<KeyValuePair<SkinManager.SkinId, bool>> {
                new KeyValuePair<SkinManager.SkinId, bool>(SkinManager.SkinId.Simple, true),
                new KeyValuePair<SkinManager.SkinId, bool>(SkinManager.SkinId.Alien, false),
            }));
        root.Add("UIManager", Members());
        root.Add("VegetableManager", Members(
            "vegetablesData", new List<VegetableManager.VegetableData> {
                new VegetableManager.VegetableData { vegetableParams = carrot, type = VegetableManager.VegetableType.Carrot,
                    vegetableId = 0, gardenId = 2, isPlanted = true, curGrowthTime = 30f },
                new VegetableManager.VegetableData { vegetableParams = carrot, type = VegetableManager.VegetableType.Carrot,
                    vegetableId = 1, gardenId = 2, isPlanted = false, curGrowthTime = 0f },
            }));
        root.Add("GAME_TIME", 3600.25f);
        return root;
    }

    static Queue<ValueTuple<int, float>> BuildQueue()
    {
        // Dequeue and enqueue again so that the ring buffer wraps: the head is not at index 0.
        var queue = new Queue<ValueTuple<int, float>>(4);
        queue.Enqueue((1, 1f));
        queue.Enqueue((2, 2f));
        queue.Enqueue((3, 3f));
        queue.Dequeue();
        queue.Dequeue();
        queue.Enqueue((40, 4.5f));
        queue.Enqueue((-50, 5.5f));
        queue.Enqueue((60, 6.5f));
        return queue;
    }

    static string Bits(float value) { return "0x" + BitConverter.ToInt32(BitConverter.GetBytes(value), 0).ToString("x8"); }
    static string Bits(double value) { return "0x" + BitConverter.DoubleToInt64Bits(value).ToString("x16"); }

    static void Print(StringBuilder output, object value)
    {
        if (value == null) { output.Append("null"); return; }
        Type type = value.GetType();
        if (type.IsEnum) { output.Append("enum ").Append(type.FullName).Append(' ').Append(Convert.ToInt64(value)); return; }
        if (value is string) { output.Append('"').Append((string)value).Append('"'); return; }
        if (value is bool) { output.Append((bool)value ? "bool true" : "bool false"); return; }
        if (value is byte) { output.Append("uint8 ").Append((byte)value); return; }
        if (value is int) { output.Append("int32 ").Append((int)value); return; }
        if (value is long) { output.Append("int64 ").Append((long)value); return; }
        if (value is float) { output.Append("float ").Append(Bits((float)value)); return; }
        if (value is double) { output.Append("double ").Append(Bits((double)value)); return; }
        if (value is IDictionary) { PrintMap(output, (IDictionary)value); return; }
        if (type.IsGenericType && type.GetGenericTypeDefinition() == typeof(KeyValuePair<,>)) {
            output.Append('(');
            Print(output, type.GetProperty("Key").GetValue(value, null));
            output.Append(", ");
            Print(output, type.GetProperty("Value").GetValue(value, null));
            output.Append(')');
            return;
        }
        if (type.IsGenericType && type.GetGenericTypeDefinition() == typeof(ValueTuple<,>)) {
            output.Append('(');
            Print(output, type.GetField("Item1").GetValue(value));
            output.Append(", ");
            Print(output, type.GetField("Item2").GetValue(value));
            output.Append(')');
            return;
        }
        if (value is IEnumerable) {
            output.Append(type.IsGenericType && type.GetGenericTypeDefinition() == typeof(Queue<>) ? "queue [" : "list [");
            bool first = true;
            foreach (object item in (IEnumerable)value) {
                output.Append(first ? "" : ", ");
                Print(output, item);
                first = false;
            }
            output.Append(']');
            return;
        }
        PrintRecord(output, value);
    }

    static void PrintMap(StringBuilder output, IDictionary map)
    {
        var keys = new List<string>();
        foreach (object key in map.Keys)
            keys.Add((string)key);
        keys.Sort(string.CompareOrdinal);
        output.Append('{');
        for (int i = 0; i < keys.Count; ++i) {
            output.Append(i == 0 ? "" : ", ").Append(keys[i]).Append(": ");
            Print(output, map[keys[i]]);
        }
        output.Append('}');
    }

    static void PrintRecord(StringBuilder output, object value)
    {
        MemberInfo[] members = FormatterServices.GetSerializableMembers(value.GetType());
        var names = new List<string>();
        var byName = new Dictionary<string, object>();
        foreach (MemberInfo member in members) {
            names.Add(member.Name);
            byName[member.Name] = ((FieldInfo)member).GetValue(value);
        }
        names.Sort(string.CompareOrdinal);
        output.Append(value.GetType().FullName).Append('{');
        for (int i = 0; i < names.Count; ++i) {
            output.Append(i == 0 ? "" : ", ").Append(names[i]).Append(": ");
            Print(output, byName[names[i]]);
        }
        output.Append('}');
    }

    static int Main(string[] args)
    {
        if (args.Length != 2 || (args[0] != "read" && args[0] != "write")) {
            Console.Error.WriteLine("usage: SaveShape read|write FILE");
            return 2;
        }
        var formatter = new BinaryFormatter();
        object graph;
        if (args[0] == "write") {
            graph = BuildSave();
            using (var file = File.Create(args[1]))
                formatter.Serialize(file, graph);
        } else {
            using (var file = File.OpenRead(args[1]))
                graph = formatter.Deserialize(file);
        }
        var output = new StringBuilder();
        Print(output, graph);
        output.Append('\n');
        using (Stream stdout = Console.OpenStandardOutput()) {
            byte[] bytes = new UTF8Encoding(false).GetBytes(output.ToString());
            stdout.Write(bytes, 0, bytes.Length);
        }
        return 0;
    }
}
