// ParameterList
