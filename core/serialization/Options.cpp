#include "core/serialization/Options.h"

#include "core/serialization/SauvegardeurXml.h"
#include "core/serialization/XmlDocument.h"
#include "core/text/Chaines.h"

#include "compat/rtl/Format.h"
#include "compat/rtl/SysUtils.h"
#include "compat/win/Dossiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

using TypeValeurProp = TProprietes::TypeValeurProp;

namespace {

TOptionsWrapper::TConfirmationLecture& Confirmation()
{
    static TOptionsWrapper::TConfirmationLecture confirmation;
    return confirmation;
}

// The names of the values of an ordinal type, from its minimum to its
// maximum; numbers for a type whose values have no names.
TypeListeString NomsValeurs(PTypeInfo AInfo)
{
    TypeListeString noms;
    for (Int64 v = AInfo->MinValue; v <= AInfo->MaxValue; ++v) {
        const QString nom = AInfo->NomValeur(v);
        noms.Append(nom.isEmpty() ? QString::number(v) : nom);
    }
    return noms;
}

// Puts an unreadable file out of the way under a name no other file has,
// so that neither it nor an earlier one is lost.
void MettreDeCote(const QString& AFichier)
{
    constexpr int NombreMaximal = 100;
    for (int i = 1; i <= NombreMaximal; ++i) {
        const QString cible = AFichier + QStringLiteral(".illisible") + (i > 1 ? u'.' + QString::number(i) : QString());
        if (!QFile::exists(cible)) {
            QFile::rename(AFichier, cible);
            return;
        }
    }
    const QString dernier = AFichier + QStringLiteral(".illisible.") + QString::number(NombreMaximal);
    QFile::remove(dernier);
    QFile::rename(AFichier, dernier);
}

// Lays out a freshly written tree with CR LF and tabs, one per level,
// around the elements that hold elements. The text of a value is never
// touched, even when it is made of blanks only: a general formatting would
// take it for layout and lose it.
void Indenter(const TNoeudXml& AElement, Integer ANiveau)
{
    const TDocumentXml document = AElement.OwnerDocument();
    const QString retrait = QStringLiteral("\r\n") + QString(ANiveau + 1, u'\t');
    bool avecElements = false;
    for (TNoeudXml fils = AElement.FirstChild(); !fils.EstNul(); fils = fils.NextSibling()) {
        if (fils.NodeType() != ntElement)
            continue;
        avecElements = true;
        AElement.InsertBefore(document.CreateTextNode(retrait), fils);
        Indenter(fils, ANiveau + 1);
    }
    if (avecElements)
        AElement.AppendChild(document.CreateTextNode(retrait.chopped(1)));
}

} // namespace

TOptionsWrapper::TOptionsWrapper() : FValeurOptions(Nouveau<TProprietes>()), FValeursParDefaut(Nouveau<TProprietes>()) {}

TOptionsWrapper::~TOptionsWrapper()
{
    Vider();
    Liberer(FValeurOptions);
    Liberer(FValeursParDefaut);
}

template <class V>
void TOptionsWrapper::BindValeur(const QString& APath, V& AVariable, V ADefaut, const QString& ADescription, TypeModeLiaison AMode)
{
    if (AMode == mlInitWrapper) {
        FValeurOptions->Lier(APath, AVariable, TProprietes::sEcrire);
        FValeursParDefaut->Lier(APath, ADefaut, TProprietes::sEcrire);
        EnregistrerInfo(APath, ADescription, nullptr);
    } else {
        FValeurOptions->Lier(APath, AVariable, TProprietes::sLire);
    }
}

void TOptionsWrapper::Bind(const QString& APath, Integer& AVariable, Integer ADefaut, const QString& ADescription, TypeModeLiaison AMode)
{
    BindValeur(APath, AVariable, ADefaut, ADescription, AMode);
}

void TOptionsWrapper::Bind(const QString& APath, Cardinal& AVariable, Cardinal ADefaut, const QString& ADescription, TypeModeLiaison AMode)
{
    BindValeur(APath, AVariable, ADefaut, ADescription, AMode);
}

void TOptionsWrapper::Bind(const QString& APath, Int64& AVariable, Int64 ADefaut, const QString& ADescription, TypeModeLiaison AMode)
{
    BindValeur(APath, AVariable, ADefaut, ADescription, AMode);
}

void TOptionsWrapper::Bind(const QString& APath, double& AVariable, double ADefaut, const QString& ADescription, TypeModeLiaison AMode)
{
    BindValeur(APath, AVariable, ADefaut, ADescription, AMode);
}

void TOptionsWrapper::Bind(const QString& APath, TDateTime& AVariable, TDateTime ADefaut, const QString& ADescription,
                           TypeModeLiaison AMode)
{
    BindValeur(APath, AVariable, ADefaut, ADescription, AMode);
}

void TOptionsWrapper::Bind(const QString& APath, QString& AVariable, const QString& ADefaut, const QString& ADescription,
                           TypeModeLiaison AMode)
{
    BindValeur(APath, AVariable, QString(ADefaut), ADescription, AMode);
}

void TOptionsWrapper::Bind(const QString& APath, bool& AVariable, bool ADefaut, const QString& ADescription, TypeModeLiaison AMode)
{
    BindValeur(APath, AVariable, ADefaut, ADescription, AMode);
}

void TOptionsWrapper::BindEnum(const QString& APath, Byte& AVariable, Byte ADefaut, const QString& ADescription, PTypeInfo AInfo,
                               TypeModeLiaison AMode)
{
    if (AMode == mlInitWrapper) {
        FValeurOptions->LierEnum(APath, AVariable, TProprietes::sEcrire);
        FValeursParDefaut->LierEnum(APath, ADefaut, TProprietes::sEcrire);
        EnregistrerInfo(APath, ADescription, AInfo);
    } else {
        FValeurOptions->LierEnum(APath, AVariable, TProprietes::sLire);
    }
}

void TOptionsWrapper::BindSet(const QString& APath, void* AVariable, const void* ADefaut, const QString& ADescription, Integer ATaille,
                              PTypeInfo AInfo, TypeModeLiaison AMode)
{
    if (AMode == mlInitWrapper) {
        FValeurOptions->LierSet(APath, AVariable, ATaille, TProprietes::sEcrire);
        FValeursParDefaut->LierSet(APath, const_cast<void*>(ADefaut), ATaille, TProprietes::sEcrire);
        EnregistrerInfo(APath, ADescription, AInfo);
    } else {
        FValeurOptions->LierSet(APath, AVariable, ATaille, TProprietes::sLire);
    }
}

void TOptionsWrapper::BindSet(const QString& APath, void* AVariable, const void* ADefaut, const QString& ADescription, Integer ATaille,
                              TypeModeLiaison AMode)
{
    BindSet(APath, AVariable, ADefaut, ADescription, ATaille, nullptr, AMode);
}

void TOptionsWrapper::EnregistrerInfo(const QString& APath, const QString& ADescription, PTypeInfo AInfo)
{
    auto* info = Nouveau<TAutreInfo>();
    info->Description = ADescription;
    if (AInfo) {
        info->StrDuType = AInfo->Nom;
        // For a set, the names are its base type's.
        const PTypeInfo ordinal = AInfo->Kind == tkSet && AInfo->CompType ? AInfo->CompType : AInfo;
        info->MinEnum = Integer(ordinal->MinValue);
        info->ListeEnum = NomsValeurs(ordinal);
    }
    FAutresInfos.append({APath, info});
}

TAutreInfo* TOptionsWrapper::Info(const QString& APath) const
{
    // Paths are found without regard to case, as the trees find them.
    for (const auto& [chemin, info] : FAutresInfos)
        if (ComparerTextes(chemin, APath, NORM_IGNORECASE) == 0)
            return info;
    return nullptr;
}

void TOptionsWrapper::AddSubTree(const QString& AKey)
{
    for (TProprietes* arbre : {FValeurOptions, FValeursParDefaut})
        if (!arbre->ProprieteExiste(AKey))
            arbre->Affecter(AKey, Nouveau<TProprietes>());
}

void TOptionsWrapper::Vider()
{
    FValeurOptions->Vider();
    FValeursParDefaut->Vider();
    const auto infos = std::exchange(FAutresInfos, {});
    for (const auto& entree : infos)
        Liberer(entree.second);
}

void TOptionsWrapper::InitialiserOptions()
{
    Vider();
    BindOptions(mlInitWrapper);
}

void TOptionsWrapper::Valider()
{
    BindOptions(mlValidWrapper);
}

// ---------------------------------------------------------------------------

TProprietes::TypeCoupleEnumere TOptionsWrapper::Option(Integer ANumero) const
{
    Integer n = 0;
    if (ANumero >= 0)
        for (const TProprietes::TypeCoupleEnumere& c : FValeurOptions->GetEnumerator())
            if (n++ == ANumero)
                return c;
    throw EListError(RS_SysConst::SListIndexError, {ANumero});
}

Integer TOptionsWrapper::GetNbOptions() const
{
    Integer n = 0;
    for (const TProprietes::TypeCoupleEnumere& c : FValeurOptions->GetEnumerator()) {
        (void)c;
        ++n;
    }
    return n;
}

QString TOptionsWrapper::GetStrIdentifiant(Integer ANumero) const
{
    return Option(ANumero).PathProp;
}

QString TOptionsWrapper::GetStrDescription(Integer ANumero) const
{
    const TAutreInfo* info = Info(Option(ANumero).PathProp);
    return info ? info->Description : QString();
}

bool TOptionsWrapper::GetEstValeurParDefaut(Integer ANumero) const
{
    const TProprietes::TypeCoupleEnumere option = Option(ANumero);
    if (!FValeursParDefaut->ProprieteExiste(option.PathProp))
        return false;
    return TypeValeurProp::Egales(option.ValeurProp, FValeursParDefaut->GetAvecException(option.PathProp));
}

QString TOptionsWrapper::GetStrType(Integer ANumero) const
{
    const TProprietes::TypeCoupleEnumere option = Option(ANumero);
    if (const TAutreInfo* info = Info(option.PathProp); info && !info->StrDuType.isEmpty())
        return info->StrDuType;
    static const char16_t* const noms[] = {u"Integer", u"Cardinal", u"Int64", u"Double", u"STRING",
                                           u"Boolean", u"Proprietes", u"Set", u"Blob", u"TDateTime"};
    return QString::fromUtf16(noms[option.ValeurProp.TypeProp]);
}

QString TOptionsWrapper::GetStrValeur(Integer ANumero) const
{
    const TProprietes::TypeCoupleEnumere option = Option(ANumero);
    const TypeValeurProp& v = option.ValeurProp;
    const TAutreInfo* info = Info(option.PathProp);
    const Integer minimum = info ? info->MinEnum : 0;
    const TypeListeString noms = info ? info->ListeEnum : TypeListeString();
    switch (v.TypeProp) {
    case TProprietes::tvInteger: {
        const Int64 position = Int64(v.VInteger) - minimum;
        if (noms.Count() > 0 && position >= 0 && position < noms.Count())
            return noms[Integer(position)];
        return IntToStr(position);
    }
    case TProprietes::tvCardinal: return IntToStr(v.VCardinal);
    case TProprietes::tvInt64: return IntToStr(v.VInt64);
    case TProprietes::tvDouble: return FloatToStr(v.VDouble);
    case TProprietes::tvString: return QString::fromUtf8(v.VString);
    case TProprietes::tvBoolean: return v.VBoolean ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case TProprietes::tvProprietes: return QStringLiteral("...");
    case TProprietes::tvSet: {
        const TProprietes::TypeByteSet ensemble = v.AsSet();
        if (noms.Count() == 0) {
            QString texte;
            TEncodageSetOf::EncoderSetOfEnCHaine(texte, ensemble);
            return texte;
        }
        QStringList membres;
        for (int e = 0; e <= 255; ++e) {
            if (!ensemble.Contient(e))
                continue;
            const int position = e - minimum;
            membres.append(position >= 0 && position < noms.Count() ? noms[position] : QString::number(e));
        }
        return u'[' + membres.join(QStringLiteral(", ")) + u']';
    }
    case TProprietes::tvBlob: return QStringLiteral("Blob");
    case TProprietes::tvTDateTime: return DateToStr(TDateTime(v.VTDateTime));
    }
    return {};
}

bool TOptionsWrapper::EditerOptionNumero(Integer ANumero, QObject* AParent)
{
    const TProprietes::TypeCoupleEnumere option = Option(ANumero);
    if (option.ValeurProp.TypeProp == TProprietes::tvBoolean) {
        FValeurOptions->Affecter(option.PathProp, !option.ValeurProp.AsBoolean());
        return true;
    }
    if (!FOptionSaisiesDiverses)
        return true;
    const TAutreInfo* info = Info(option.PathProp);
    TypeValeurProp valeur = option.ValeurProp;
    const QString titre = Format(QString(RS_Options::SModification), {option.PathProp, GetStrType(ANumero)});
    if (FOptionSaisiesDiverses->EditerValeur(valeur, titre, AParent, info ? info->ListeEnum : TypeListeString(), info ? info->MinEnum : 0))
        FValeurOptions->Affecter(option.PathProp, valeur);
    return true;
}

bool TOptionsWrapper::AffecterValeurParDefautAOptionNumero(Integer ANumero)
{
    const QString chemin = Option(ANumero).PathProp;
    FValeurOptions->Affecter(chemin, FValeursParDefaut->GetAvecException(chemin));
    return true;
}

// ---------------------------------------------------------------------------

QString TOptionsWrapper::FichierSauvegarde() const
{
    static const QString dossier = RepertoireInterneApplication();
    return dossier + FNomOptions + QStringLiteral(".xml");
}

bool TOptionsWrapper::LanceSansParametres() const
{
    if (QCoreApplication::instance())
        return QCoreApplication::arguments().size() <= 1;
    // Before the application object exists (while units start), from the
    // process's own command line.
    QFile ligne(QStringLiteral("/proc/self/cmdline"));
    if (!ligne.open(QIODevice::ReadOnly))
        return true;
    return ligne.readAll().count('\0') <= 1;
}

void TOptionsWrapper::DefinirConfirmationLecture(TConfirmationLecture AConfirmation)
{
    Confirmation() = std::move(AConfirmation);
}

bool TOptionsWrapper::FromFile(const QString& ANomFichier)
{
    const QString fichier = ANomFichier.isEmpty() ? FichierSauvegarde() : ANomFichier;
    if (!QFile::exists(fichier))
        return false;
    // Asked only once something can show the question: while the program
    // starts, nothing may.
    if (LanceSansParametres() && Confirmation() && !Confirmation()(Format(QString(RS_Options::SQuestionLecture), {ClassName()})))
        return false;
    try {
        const TDocumentXml document = TDocumentXml::Creer();
        document.Load(fichier);
        TSauvegardeurXML::LireXML(FValeurOptions, document.DocumentElement());
        Valider();
        return true;
    } catch (...) {
        // The user's file is kept, out of the way, for whoever wants to
        // look at it; the set starts again from its defaults.
        MettreDeCote(fichier);
        RetablirValeursParDefaut();
        return false;
    }
}

void TOptionsWrapper::RetablirValeursParDefaut()
{
    try {
        InitialiserOptions();
        FValeurOptions->Copy(FValeursParDefaut);
        Valider();
    } catch (...) {
        // Nothing better to do: the variables keep what they hold.
    }
}

void TOptionsWrapper::ToFile()
{
    try {
        const TDocumentXml document = TDocumentXml::Creer(true);
        const TNoeudXml racine = document.AppendChild(document.CreateElement(QStringLiteral("Options")));
        TSauvegardeurXML::EcrireXML(FValeurOptions, racine);
        const QString fichier = FichierSauvegarde();
        QDir().mkpath(ExtractFilePath(fichier));
        Indenter(racine, 0);
        EnregistrerDocumentXml(document, fichier, TEncoding::UTF8());
    } catch (...) {
        // Saving never reports a failure.
    }
}

void TOptionsWrapper::DeleteFile()
{
    QFile::remove(FichierSauvegarde());
}

bool TOptionsWrapper::ChargerDepuisFichier(TClass AClasse, const QString& ANomFichier)
{
    TObject* objet = AClasse ? AClasse->Creer() : nullptr;
    auto* options = dynamic_cast<TOptionsWrapper*>(objet);
    if (!options) {
        Liberer(objet);
        return false;
    }
    bool lu = false;
    try {
        lu = options->FromFile(ANomFichier);
    } catch (...) {
        Liberer(options);
        throw;
    }
    Liberer(options);
    return lu;
}

// ---------------------------------------------------------------------------

namespace cv_options {

void EnregistrerOptions(PTypeInfo AType, const QString& APrefixe, std::size_t APlace, const TypeDeclarationsOptions& ADeclarations,
                        std::vector<TypeInfoOpt>& AOptions)
{
    if (!AType || AType->Kind != tkRecord)
        return;
    for (const TChampEnregistrement& champ : AType->Champs) {
        if (!champ.Type)
            continue;
        const QString chemin = APrefixe + QString::fromUtf8(champ.Nom);
        const std::size_t place = APlace + champ.OffsetCpp;
        for (const TypeDeclarationOption& declaration : ADeclarations.Options) {
            if (declaration.Champ != chemin)
                continue;
            TypeInfoOpt option;
            option.Name = chemin;
            option.Descr = declaration.Attribut.Description();
            option.Offset = place;
            option.Taille = champ.Type->Kind == tkSet && champ.Type->CompType ? champ.Type->CompType->TailleEnsemble()
                                                                              : Integer(champ.Type->TailleCpp);
            option.TypeInf = champ.Type;
            AOptions.push_back(option);
        }
        if (champ.Type->Kind == tkRecord)
            EnregistrerOptions(champ.Type, chemin + u'.', place, ADeclarations, AOptions);
    }
}

void LierOption(TOptionsWrapper* AWrapper, const TypeInfoOpt& AOption, void* AVariable, const void* ADefaut, TypeModeLiaison AMode)
{
    const PTypeInfo type = AOption.TypeInf;
    if (!type)
        return;
    if (type == TypeInfo<bool>()) {
        AWrapper->Bind(AOption.Name, *static_cast<bool*>(AVariable), *static_cast<const bool*>(ADefaut), AOption.Descr, AMode);
    } else if (type->Kind == tkInteger && type->TailleCpp == 4 && type->OrdType == otULong) {
        AWrapper->Bind(AOption.Name, *static_cast<Cardinal*>(AVariable), *static_cast<const Cardinal*>(ADefaut), AOption.Descr, AMode);
    } else if (type->Kind == tkInteger && type->TailleCpp == 4 && type->OrdType == otSLong) {
        AWrapper->Bind(AOption.Name, *static_cast<Integer*>(AVariable), *static_cast<const Integer*>(ADefaut), AOption.Descr, AMode);
    } else if (type->Kind == tkUString) {
        AWrapper->Bind(AOption.Name, *static_cast<QString*>(AVariable), *static_cast<const QString*>(ADefaut), AOption.Descr, AMode);
    } else if (type->Kind == tkEnumeration && type->TailleCpp == 1) {
        AWrapper->BindEnum(AOption.Name, *static_cast<Byte*>(AVariable), *static_cast<const Byte*>(ADefaut), AOption.Descr, type, AMode);
    } else if (type->Kind == tkSet) {
        AWrapper->BindSet(AOption.Name, AVariable, ADefaut, AOption.Descr, AOption.Taille, type, AMode);
    } else if (type->Kind == tkFloat && type->TailleCpp == sizeof(double)) {
        // Floating-point fields are kept as date-times.
        double variable = 0;
        double defaut = 0;
        std::memcpy(&variable, AVariable, sizeof variable);
        std::memcpy(&defaut, ADefaut, sizeof defaut);
        TDateTime valeur(variable);
        AWrapper->Bind(AOption.Name, valeur, TDateTime(defaut), AOption.Descr, AMode);
        variable = valeur.Valeur();
        std::memcpy(AVariable, &variable, sizeof variable);
    }
}

} // namespace cv_options
