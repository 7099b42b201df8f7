#pragma once
// Globals: the data layer's static operations on the program-wide state, each defined in the data file
// that holds its format.

class StepHintView;

// The home of the data layer's static operations; never instantiated.
class Globals {
public:
    virtual ~Globals() = default;

    // Reads the course catalogue "db\main.dll" into g_kmList, g_tmList and g_pCurKM (data/catalogue.cpp).
    static void LoadKMFromXML();
    // Reads the question positions "db\tmpos.dat" into the question records (data/question_positions.cpp).
    static void loadTMPos();

    // The record database "data.mdb" (data/record_database.cpp): opens it into g_pConnection, or leaves
    // that empty (file mode) and logs the failure; closes it again at exit.
    static void OpenConnection();
    static void CloseConnection();

    // The learner's state (data/learner_store.cpp), loaded into the course records when the main window
    // starts and saved each time it changes and at exit, in the status files of the learner folder or the
    // record database.
    static void loadRandomTests();
    static void loadVideoStatus();
    static void loadTMStatus();
    static void loadTestStatus();
    static void loadFavorites();
    static void loadErrors();
    static void loadTestRecords();
    // Marks the hint lines of the methods the learner ever did on the question being built.
    static void loadTMMethods(int questionId, StepHintView& steps);
    static void saveTMStatus();
    static void saveVideoStatus();
    static void saveTestStatus();
    static void saveFavorites();
    static void saveErrors();
};
